// The 2048-character image of the legacy 128-channel editor: the reader,
// the unpack and pack of the mode settings, the decode of every mode into
// the report and into the grid, the commit of what the grid then shows, and
// the same twice more.  The whole input is the personality file.
// Checks, each as the image's rules give it:
// - reading keeps the first 2048 characters (zero bytes behind a short
//   file), and every setting is the value of its slot's character;
// - the decode shows and prints no empty record (receive word 00F0H) and
//   every record of a step code the radio has (3, 9, 10, 11); what it does
//   with another step code is left open; a channel shown carries its CCT
//   and STE letters, and the grid rows of the others stay blank;
// - a commit that fails leaves the grid cursor on a field; one that
//   succeeds leaves the mode in hex digits, with "0" in nibbles 0 and 8 of
//   every record, the empty record wherever the grid's receive field is
//   blank, and the mode's last channel that of its last stored record;
// - from the second commit of a mode on it comes back as stored (the first
//   stored what a garbled record showed);
// - packing the settings writes the digit of each value from 0 to 15 into
//   its slot and changes no other character, and unpacking gives the values
//   back.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor_common/flow.h"
#include "editor_common/grid.h"
#include "fuzz/fuzz_support.h"
#include "legacy128/codec.h"
#include "legacy128/context.h"
#include "legacy128/image.h"
#include "personality/grid_readers.h"
#include "personality/hex_image.h"
#include "platform/scripted.h"

namespace {

using legacy::HexImage128;
using legacy::kImage128Size;
using legacy::kModes;
using legacy::kModeSize;
using legacy::ModeSettings128;

constexpr int kChannels = personality::kGridChannels;
constexpr std::string_view kEmptyRecord = "00000F0000000F00";

unsigned value(const HexImage128& img, int k) {
  return personality::grid_char_value(static_cast<std::uint8_t>(img.chars[k]));
}

// Channel c (1-15) of a mode is record c, channel 16 record 0.
int first_char(int mode, int channel) {
  return kModeSize * mode + 16 * (channel % 16);
}

// The receive word 00F0H marks an empty record: nibbles 2-5 are 0, 0, 0, F.
bool marked_empty(const HexImage128& img, int mode, int channel) {
  const int first = first_char(mode, channel);
  return value(img, first + 2) == 0 && value(img, first + 3) == 0 && value(img, first + 4) == 0 &&
         value(img, first + 5) == 0xF;
}
bool known_step(const HexImage128& img, int mode, int channel) {
  const unsigned code = value(img, first_char(mode, channel) + 1);
  return code == 3 || code == 9 || code == 10 || code == 11;
}

// Whether the decode may show a channel, and whether it must.
bool may_show(const HexImage128& img, int mode, int channel) {
  return !marked_empty(img, mode, channel);
}
bool must_show(const HexImage128& img, int mode, int channel) {
  return may_show(img, mode, channel) && known_step(img, mode, channel);
}

// The settings slots of mode m: scan type at 8m, priority channel at
// 64 + 8m, last channel at 128 + 8m, the CCT time at 256m + 248.
struct Slots {
  int scan, priority, last, cct;
};
constexpr Slots slots_of(int m) {
  return {8 * m, 64 + 8 * m, 128 + 8 * m, kModeSize * m + 248};
}

void check_unpacked(const HexImage128& img, const ModeSettings128& s) {
  for (int m = 0; m < kModes; ++m) {
    const Slots at = slots_of(m);
    if (s.scan_type[m] != static_cast<int>(value(img, at.scan)) ||
        s.priority_channel[m] != static_cast<int>(value(img, at.priority)) ||
        s.last_channel[m] != static_cast<int>(value(img, at.last)) ||
        s.cct_time_code[m] != static_cast<int>(value(img, at.cct))) {
      fuzz::fail("the settings of mode %d are not those of their slots", m + 1);
    }
  }
}

void check_grid(const platform::ScriptedMachine& pc, const HexImage128& img, int mode) {
  for (int c = 1; c <= kChannels; ++c) {
    const int row = personality::grid_row_of(c);
    const bool blank = fuzz::grid_row_blank(pc, row);
    const std::string cct = pc.text_at(row, personality::COL_CCT, 1);
    const std::string ste = pc.text_at(row, personality::COL_STE, 1);
    const bool lettered = (cct == "Y" || cct == "N") && (ste == "Y" || ste == "N");
    if ((must_show(img, mode, c) && !lettered) || (!may_show(img, mode, c) && !blank) ||
        (!blank && !lettered)) {
      fuzz::print_screen(pc);
      fuzz::fail("mode %d, channel %d: its row does not show what its record holds", mode + 1, c);
    }
  }
}

void check_committed(const platform::ScriptedMachine& pc, const HexImage128& img,
                     const ModeSettings128& s, int mode) {
  int last = 0;
  for (int c = 1; c <= kChannels; ++c) {
    const int first = first_char(mode, c);
    const std::string_view record(img.chars.data() + first, 16);
    if (const std::size_t k = fuzz::first_non_hex_digit(record); k != std::string_view::npos) {
      fuzz::fail("mode %d, channel %d: the commit left %02Xh", mode + 1, c, record[k] & 0xFF);
    }
    if (record[0] != '0' || record[8] != '0') {
      fuzz::fail("mode %d, channel %d: the commit left a settings nibble", mode + 1, c);
    }
    const bool no_rx =
        fuzz::grid_field_blank(pc, personality::grid_row_of(c), personality::FIELD_RX_FREQ);
    if (no_rx && record != kEmptyRecord) {
      fuzz::fail("mode %d, channel %d has no receive frequency but the record %.16s", mode + 1, c,
                 record.data());
    }
    if (!marked_empty(img, mode, c)) last = c;
  }
  if (s.last_channel[mode] != last - 1) {
    fuzz::fail("mode %d: last channel %d stored, %d noted", mode + 1, last,
               s.last_channel[mode] + 1);
  }
}

std::string mode_chars(const HexImage128& img, int mode) {
  return std::string(img.chars.data() + kModeSize * mode, kModeSize);
}

int decode_and_commit(legacy::LgRun& run, int mode) {
  editor::grid_blank_fields(run.scr);
  legacy::page_decode(run.data, run.img, mode, personality::OUTPUT_GRID);
  return legacy::page_commit(run.data, run.img, run.settings, mode);
}

void check_pack(legacy::LgRun& run) {
  const HexImage128 before = run.img;
  legacy::img_pack_mode_settings(run.img, run.settings);
  const ModeSettings128& s = run.settings;
  std::string slots(kImage128Size, 0);
  for (int m = 0; m < kModes; ++m) {
    const Slots at = slots_of(m);
    const std::pair<int, int> packed[] = {{at.scan, s.scan_type[m]},
                                          {at.priority, s.priority_channel[m]},
                                          {at.last, s.last_channel[m]},
                                          {at.cct, s.cct_time_code[m]}};
    for (const auto& [at, v] : packed) {
      slots[at] = 1;
      if (v >= 0 && v < 16 && run.img.chars[at] != personality::img_hex_digit(v)) {
        fuzz::fail("the value %d went into its slot %d as %02Xh", v, at, run.img.chars[at] & 0xFF);
      }
    }
  }
  for (int k = 0; k < kImage128Size; ++k) {
    if (!slots[k] && run.img.chars[k] != before.chars[k]) {
      fuzz::fail("packing the settings changed character %d", k);
    }
  }
  ModeSettings128 again;
  legacy::img_unpack_mode_settings(run.img, again);
  for (int m = 0; m < kModes; ++m) {
    const bool last_kept = s.last_channel[m] < 0 || again.last_channel[m] == s.last_channel[m];
    if (again.scan_type[m] != s.scan_type[m] ||
        again.priority_channel[m] != s.priority_channel[m] || !last_kept ||
        again.cct_time_code[m] != s.cct_time_code[m]) {
      fuzz::fail("the settings of mode %d changed when packed and unpacked", m + 1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDir dir;
  const std::string file(reinterpret_cast<const char*>(data), size);

  platform::ScriptedMachine pc(3, 1767225600);
  auto owned = std::make_unique<legacy::LgRun>(pc);
  legacy::LgRun& run = *owned;
  dir.put("p.hex", file);
  {
    fuzz::ScratchDir::Inside inside(dir);
    legacy::img_read_file(run.img, "p.hex");
  }
  if (std::string(legacy::img_bytes(run.img)) != fuzz::first_bytes(file, kImage128Size)) {
    fuzz::fail("reading lost characters");
  }
  legacy::img_unpack_mode_settings(run.img, run.settings);
  check_unpacked(run.img, run.settings);

  for (int mode = 0; mode < kModes; ++mode) {
    std::vector<int> printed;
    legacy::page_decode(run.data, run.img, mode, personality::OUTPUT_REPORT,
                        [&printed](int channel, std::string_view) { printed.push_back(channel); });
    for (int c = 1; c <= kChannels; ++c) {
      const bool is_printed = std::find(printed.begin(), printed.end(), c) != printed.end();
      if (is_printed ? !may_show(run.img, mode, c) : must_show(run.img, mode, c)) {
        fuzz::fail("mode %d, channel %d: %s", mode + 1, c,
                   is_printed ? "an empty record was printed" : "a record was not printed");
      }
    }
  }

  screen::scr_open(run.scr, editor::kMainWindow, run.scr.colours.main_window);
  editor::grid_draw_channel_frame(run.scr);
  for (int mode = 0; mode < kModes; ++mode) {
    run.current_mode = mode;
    editor::grid_blank_fields(run.scr);
    legacy::page_decode(run.data, run.img, mode, personality::OUTPUT_GRID);
    check_grid(pc, run.img, mode);
    if (legacy::page_commit(run.data, run.img, run.settings, mode) != 0) {
      fuzz::expect_cursor_on_field(run.data, "mode " + std::to_string(mode + 1));
      continue;
    }
    check_committed(pc, run.img, run.settings, mode);
    if (decode_and_commit(run, mode) != 0) {
      fuzz::print_screen(pc);
      fuzz::fail("mode %d: the commit refused what it showed of what it stored", mode + 1);
    }
    const std::string second = mode_chars(run.img, mode);
    if (decode_and_commit(run, mode) != 0 || mode_chars(run.img, mode) != second) {
      fuzz::print_screen(pc);
      fuzz::fail("mode %d changed when committed again:\n%s\n%s", mode + 1, second.c_str(),
                 mode_chars(run.img, mode).c_str());
    }
  }
  check_pack(run);
  return 0;
}
