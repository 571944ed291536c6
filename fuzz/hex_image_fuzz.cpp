// The 256/257-character hex image of the seven single-personality programs:
// the reader, the decode of every channel into the report and into the grid
// (one record per row, or the two Halcyon banks), the commit of what the
// grid then shows, and the same twice more.
//   byte 0    the deliverable (byte 0 modulo 7); byte 0 / 7 the answers to
//             the questions its decode or commit asks: bit 0 the IF or
//             radio-IF answer (1 or 2), bit 1 the low-band bandsplit answer;
//   the rest  the personality file.
// Checks, each as the image's rules give it:
// - reading keeps the first 256 characters (zero bytes behind a short
//   file), and the program that keeps its IF answer takes "1" or "2" from
//   the 257th and no answer from any other character;
// - the decode shows and prints exactly the channels the empty marks leave
//   (a row-per-channel image up to its first empty record, a bank image
//   every channel but the empty ones), each with its STE letter, and leaves
//   the grid rows of the others blank;
// - saved without a commit, the image is the file as read: the decode
//   leaves the image as it is, and the time that a bank image's decode takes
//   out of character 17 is merged back, which leaves there the digit of the
//   character's value;
// - a commit that fails leaves the grid cursor on a field; one that
//   succeeds leaves hex digits only, the empty form wherever the grid's
//   receive field is blank, the bank counts of the channels it stored and
//   the time bits of character 17 clear;
// - from the second commit on the image comes back as stored: what the
//   first commit stored came from a garbled record, which may show a value
//   wider than its field or a tone the encoder gives another code, so only
//   the second commit must accept what the first stored, and the third
//   must store the same image.  (Vesta SX records of step code 11 always
//   read back with 8000H added to the receive channel number, so a 6.25 kHz
//   channel typed below 204.8 MHz less the IF would not come back; the grid
//   here holds only what a decode showed, and every 6.25 kHz channel a
//   decode shows is above that.)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "editor_common/flow.h"
#include "editor_common/grid.h"
#include "editor_single/context.h"
#include "editor_single/deliverables.h"
#include "editor_single/grid.h"
#include "fuzz/fuzz_support.h"
#include "personality/grid_readers.h"
#include "personality/hex_image.h"
#include "personality/report.h"
#include "platform/scripted.h"

namespace {

using personality::kHexImageSize;
using single::Deliverable;

// What the image's rules say of each program's channels: its empty channel
// (a row of the row-per-channel image, or one half twice over), and the
// nibbles of it that mark a channel empty.
struct Form {
  const char* name;
  bool banks;
  const char* empty;  // 16 characters
  int first_mark, last_mark;
};
constexpr Form kForms[] = {
    {"edit-halcyon-s", true, "00000F0000000F00", 2, 5},
    {"edit-trekr", false, "00000F0000000F00", 2, 5},
    {"edit-vestas-wb", false, "00000F0000000F00", 2, 5},
    {"edit-halcyon-sx", true, "08FFFF0008FFFF00", 1, 5},
    {"edit-vestas", false, "00000F0000000F00", 2, 5},
    {"edit-vestasx", false, "00000F0000000F00", 2, 5},
    {"edit-trekr800", false, "0FFFFB000CFFFB00", 2, 5},
};
constexpr int kChannels = personality::kGridChannels;
// Bank images: the characters whose three low bits hold the CCT time and
// the counts of banks A and B; bit 3 is the channel's own.
constexpr int kTimeChar = 17, kCountAChar = 241, kCountBChar = 25;

unsigned value(const personality::HexImage& img, int k) {
  return personality::grid_char_value(static_cast<std::uint8_t>(img.chars[k]));
}
unsigned digit_value(char c) {
  return personality::grid_char_value(static_cast<std::uint8_t>(c));
}

// The first character of channel c's record (row per channel) or of its
// receive or transmit half (banks: bank channel n 1-7 in rows 2n and 2n + 1,
// n = 8 in rows 0 and 1; bank B beside bank A).
int first_char(const Form& f, int c, bool transmit = false) {
  if (!f.banks) return 16 * (c == 16 ? 15 : 15 - c);
  const int n = (c - 1) % 8 + 1;
  return 16 * ((n == 8 ? 0 : 2 * n) + (transmit ? 1 : 0)) + (c > 8 ? 8 : 0);
}

bool marked_empty(const Form& f, const personality::HexImage& img, int c) {
  const int first = first_char(f, c);
  for (int k = f.first_mark; k <= f.last_mark; ++k)
    if (value(img, first + k) != digit_value(f.empty[k])) return false;
  return true;
}

// The channels the decode shows: a row-per-channel image's up to its first
// empty record, a bank image's all but the empty ones.
std::vector<int> channels_shown(const Form& f, const personality::HexImage& img) {
  std::vector<int> out;
  for (int c = 1; c <= kChannels; ++c) {
    if (!marked_empty(f, img, c)) {
      out.push_back(c);
    } else if (!f.banks) {
      break;
    }
  }
  return out;
}

void check_read(const Deliverable& d, const std::string& file, const single::SgRun& run) {
  if (std::string(run.img.chars.begin(), run.img.chars.end()) !=
      fuzz::first_bytes(file, kHexImageSize)) {
    fuzz::fail("%s: reading lost characters", d.name);
  }
  if (!d.keeps_if_choice) return;
  const char c = file.size() > kHexImageSize ? file[kHexImageSize] : '\0';
  const int answer = c == '1' ? 1 : c == '2' ? 2 : 0;
  if (run.data.if_choice != answer) {
    fuzz::fail("%s: the 257th character %02Xh read as the answer %d", d.name, c & 0xFF,
               run.data.if_choice);
  }
}

// The grid after a decode: the rows of the channels shown carry their STE
// letter, the others are as the blanking left them.
void check_grid(const Deliverable& d, const platform::ScriptedMachine& pc,
                const std::vector<int>& shown) {
  for (int c = 1; c <= kChannels; ++c) {
    const int row = personality::grid_row_of(c);
    const bool is_shown = std::find(shown.begin(), shown.end(), c) != shown.end();
    const std::string ste = pc.text_at(row, personality::COL_STE, 1);
    if (is_shown && ste != "Y" && ste != "N") {
      fuzz::print_screen(pc);
      fuzz::fail("%s: channel %d was shown without its STE letter", d.name, c);
    }
    if (!is_shown && !fuzz::grid_row_blank(pc, row)) {
      fuzz::print_screen(pc);
      fuzz::fail("%s: channel %d was not to be shown, but its row is not blank", d.name, c);
    }
  }
}

// The image after a commit that stored every row.
void check_committed(const Form& f, const Deliverable& d, const platform::ScriptedMachine& pc,
                     const personality::HexImage& img) {
  const std::size_t k = fuzz::first_non_hex_digit({img.chars.data(), img.chars.size()});
  if (k != std::string_view::npos) {
    fuzz::fail("%s: the commit left %02Xh at %zu", d.name, img.chars[k] & 0xFF, k);
  }
  int count_a = 0, count_b = 0;
  for (int c = 1; c <= kChannels; ++c) {
    if (!marked_empty(f, img, c)) ++(c <= 8 ? count_a : count_b);
    if (!fuzz::grid_field_blank(pc, personality::grid_row_of(c), personality::FIELD_RX_FREQ)) {
      continue;
    }
    // A channel without receive frequency is stored as the empty channel;
    // of the characters that also hold the time and the counts, only bit 3.
    for (int half = 0; half < (f.banks ? 2 : 1); ++half) {
      const int first = first_char(f, c, half == 1);
      for (int q = 0; q < (f.banks ? 8 : 16); ++q) {
        const int k = first + q;
        const bool special = f.banks && (k == kTimeChar || k == kCountAChar || k == kCountBChar);
        const unsigned want = digit_value(f.empty[8 * half + q]);
        if (special ? (value(img, k) & 8) != (want & 8) : value(img, k) != want) {
          fuzz::fail("%s: channel %d has no receive frequency, but character %d is %c", d.name, c,
                     k, img.chars[k]);
        }
      }
    }
  }
  if (!f.banks) return;
  const auto stored_count = [&img](int k) { return value(img, k) & 7; };
  if (stored_count(kCountAChar) != static_cast<unsigned>(std::max(count_a, 1) - 1) ||
      stored_count(kCountBChar) != static_cast<unsigned>(std::max(count_b, 1) - 1)) {
    fuzz::fail("%s: banks of %d and %d channels stored the counts %u and %u", d.name, count_a,
               count_b, stored_count(kCountAChar), stored_count(kCountBChar));
  }
  if (stored_count(kTimeChar) != 0) fuzz::fail("%s: the commit left time bits in 17", d.name);
}

// What the program would save now, before any commit, against the image
// as it was read.
void check_saved_as_read(const Form& f, const Deliverable& d, const single::SgRun& run,
                         const personality::HexImage& as_read) {
  std::string expected(as_read.chars.begin(), as_read.chars.end());
  personality::HexImage img = run.img;
  if (f.banks) {
    expected[kTimeChar] = personality::img_hex_digit(value(as_read, kTimeChar));
    personality::img_merge_cct_time(img, run.data.cct_time_code);
  }
  if (personality::img_pack(img, false, 0) != expected) {
    fuzz::fail("%s: saving what it read changed it", d.name);
  }
}

int decode_and_commit(single::SgRun& run) {
  const single::ImageCodec& c = *run.d.codec;
  single::grid_draw_frame(run);
  editor::grid_blank_fields(run.scr);
  c.decode(run.data, c.codec, run.img, personality::OUTPUT_GRID, {});
  return c.commit(run.data, c.codec, run.img);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDir dir;
  fuzz::Bytes in(data, size);
  const std::uint8_t first = in.take();
  const std::size_t which = first % std::size(single::kAll);
  const Deliverable& d = *single::kAll[which];
  const Form& f = kForms[which];
  if (d.name != std::string(f.name)) fuzz::fail("the table of forms is out of order");
  const unsigned answers = first / std::size(single::kAll);
  const std::string file(in.rest());

  platform::ScriptedMachine pc(3, 1767225600);
  auto owned = std::make_unique<single::SgRun>(pc, d);
  single::SgRun& run = *owned;
  fuzz::answer_questions(run.data, answers);

  dir.put("p.hex", file);
  {
    fuzz::ScratchDir::Inside inside(dir);
    personality::img_read_file(run.img, "p.hex", d.keeps_if_choice, run.data.if_choice);
  }
  check_read(d, file, run);
  const personality::HexImage as_read = run.img;
  const std::string packed = personality::img_pack(run.img, d.keeps_if_choice, run.data.if_choice);
  if (d.keeps_if_choice && run.data.if_choice == 0 &&
      (packed.back() == '1' || packed.back() == '2')) {
    fuzz::fail("%s: no answer is written as the answer %c", d.name, packed.back());
  }

  const std::vector<int> shown = channels_shown(f, run.img);
  const single::ImageCodec& c = *d.codec;
  std::vector<int> printed;
  c.decode(run.data, c.codec, run.img, personality::OUTPUT_REPORT,
           [&printed](int channel, std::string_view) { printed.push_back(channel); });
  if (printed != shown) {
    fuzz::fail("%s: the report has %zu channels, the image %zu", d.name, printed.size(),
               shown.size());
  }

  screen::scr_open(run.scr, editor::kMainWindow, run.scr.colours.main_window);
  single::grid_draw_frame(run);
  editor::grid_blank_fields(run.scr);
  c.decode(run.data, c.codec, run.img, personality::OUTPUT_GRID, {});
  check_grid(d, pc, shown);
  check_saved_as_read(f, d, run, as_read);
  if (c.commit(run.data, c.codec, run.img) != 0) {
    fuzz::expect_cursor_on_field(run.data, d.name);
    return 0;
  }
  check_committed(f, d, pc, run.img);

  const std::string stored(run.img.chars.begin(), run.img.chars.end());
  if (decode_and_commit(run) != 0) {
    fuzz::print_screen(pc);
    fuzz::fail("%s: the commit refused what it showed of the image it stored (%s)", d.name,
               stored.c_str());
  }
  const std::string second(run.img.chars.begin(), run.img.chars.end());
  if (decode_and_commit(run) != 0 ||
      std::string(run.img.chars.begin(), run.img.chars.end()) != second) {
    fuzz::print_screen(pc);
    fuzz::fail("%s: the image changed when committed again:\n%s\n%s", d.name, second.c_str(),
               std::string(run.img.chars.begin(), run.img.chars.end()).c_str());
  }
  return 0;
}
