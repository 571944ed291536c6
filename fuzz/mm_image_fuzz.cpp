// The multi-mode personality file of every multi-mode model: the reader,
// the decode of every page into the report and into the grid, the commit of
// what the grid then shows, and the HEX.PRG dump.
//   byte 0    the deliverable (modulo 5);
//   byte 1    bit 0 the radio-IF answer (1 or 2), bit 1 the bandsplit
//             answer, for the models whose decode or commit asks;
//   the rest  the personality file.
// Checks: the reader keeps every byte (packing the image gives the file back,
// zeros behind a short file's end); a page whose commit succeeds is
// accepted again when it is decoded and committed once more, then holds
// nibbles only, and a third decode and commit gives the same records; the
// dump has its fixed size.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "editor_multimode/deliverables.h"
#include "editor_multimode/grid.h"
#include "editor_multimode/page.h"
#include "fuzz/fuzz_support.h"
#include "personality/hexdump.h"
#include "personality/report.h"
#include "platform/scripted.h"

namespace {

using multimode::Deliverable;
using personality::kPages;

std::string stored_records(const personality::PersonalityImage& img, int page) {
  const std::uint8_t* first = img.record(page, 0);
  return std::string(first, first + personality::kRecordsPerPage * personality::kNibblesPerRecord);
}

// A page's records, one a line, record 0 first.
void print_records(const std::string& records) {
  for (std::size_t at = 0; at < records.size(); at += personality::kNibblesPerRecord) {
    for (std::size_t k = 0; k < personality::kNibblesPerRecord; ++k)
      std::fprintf(stderr, "%X", static_cast<unsigned>(records[at + k]));
    std::fputc(at % 64 == 48 ? '\n' : ' ', stderr);
  }
}

// Decodes the current page into the blanked grid and commits it: 0 when the
// page was stored.
int decode_and_commit(multimode::MmRun& run) {
  multimode::grid_draw_frame(run);
  multimode::grid_blank_fields(run);
  multimode::page_decode(run, multimode::OUTPUT_GRID);
  return multimode::page_commit(run);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::size_t kDumpSize = personality::hexdump_text({}).size();
  fuzz::Bytes in(data, size);
  const Deliverable& d = *multimode::kAll[in.take() % std::size(multimode::kAll)];
  const std::uint8_t answers = in.take();
  const std::string file(in.rest());

  platform::ScriptedMachine pc(3, 1767225600);
  auto run = std::make_unique<multimode::MmRun>(pc, d);
  run->scr.display_kind = 'C';
  fuzz::answer_questions(run->data, answers);

  personality::img_unpack(run->img, file);
  personality::img_count_pages(run->img, d.codec.record);
  if (personality::img_pack(run->img) != fuzz::first_bytes(file, personality::kImageSize)) {
    fuzz::fail("%s: reading lost bytes", d.name);
  }

  if (personality::hexdump_text(run->img).size() != kDumpSize) {
    fuzz::fail("%s: the dump's size changed", d.name);
  }

  personality::Report report;
  const personality::ReportStyle style{d.report_model_line, nullptr,
                                       personality::ChannelLabel::Number};
  personality::report_open(report, style, "p.bin", pc.now());
  const personality::ReportSink to_report = [&report](int channel, std::string_view text) {
    personality::report_line(report, channel, text);
  };
  for (run->current_page = 0; run->current_page < kPages; ++run->current_page) {
    personality::report_mode_header(report, run->current_page + 1);
    multimode::page_decode(*run, multimode::OUTPUT_REPORT, to_report);
  }

  screen::scr_window(run->scr, 1, 78, 4, 23, run->scr.colours.main_window, screen::WIN_OPEN,
                     screen::SLOT_MAIN);
  for (run->current_page = 0; run->current_page < kPages; ++run->current_page) {
    const int page = run->current_page;
    if (decode_and_commit(*run) != 0) continue;
    // What the first commit stored came from the grid; a garbled record may
    // have shown a value wider than its field (a tone of 1000 Hz or more), or
    // a tone whose code the encoder gives to another tone, so only from the
    // second commit on must the page come back as it was stored.
    if (decode_and_commit(*run) != 0) {
      fuzz::print_screen(pc);
      fuzz::fail("%s: page %d refused what it showed after its commit", d.name, page + 1);
    }
    const std::string stored = stored_records(run->img, page);
    for (char nibble : stored) {
      if (static_cast<std::uint8_t>(nibble) > 0x0F) {
        fuzz::fail("%s: page %d holds a value over 0Fh", d.name, page + 1);
      }
    }
    if (decode_and_commit(*run) != 0 || stored_records(run->img, page) != stored) {
      fuzz::print_screen(pc);
      print_records(stored);
      print_records(stored_records(run->img, page));
      fuzz::fail("%s: page %d changed when committed again", d.name, page + 1);
    }
  }
  return 0;
}
