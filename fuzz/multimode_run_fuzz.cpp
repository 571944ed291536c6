// Whole runs of the five multi-mode programs on the scripted back end (the
// input's layout is run_whole's).  Besides what holds for every family, a
// run leaves TEMP.PRG only as a whole 2048-byte image after a save (status
// 0), whose reserved areas are those of the file it read (or zero for a new
// personality), or as a whole report after printing (status 1); and HEX.PRG
// only whole.  A saved TEMP.PRG, opened and saved again, comes back
// unchanged.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "fuzz/fuzz_support.h"
#include "personality/hexdump.h"

namespace {

using multimode::Deliverable;

// The areas no screen edits: 62AH-62FH and 640H-7FFH.
struct Area {
  std::size_t at, size;
};
constexpr Area kReserved[] = {{0x62A, 6}, {0x640, 0x1C0}};

void check_image(const fuzz::RunOutcome& r, const std::string& saved) {
  if (saved.size() != personality::kImageSize) {
    fuzz::fail("%s saved %zu bytes", r.program->name, saved.size());
  }
  const std::string read = fuzz::first_bytes(
      r.op == '1' && r.personality ? std::string_view(*r.personality) : std::string_view(),
      saved.size());
  for (const Area& a : kReserved) {
    if (saved.compare(a.at, a.size, read, a.at, a.size) != 0) {
      fuzz::fail("%s changed the reserved area at %zXh", r.program->name, a.at);
    }
  }
}

void check_report(const fuzz::RunOutcome& r, const std::string& report) {
  int blocks = 0;
  for (std::size_t at = 0; (at = report.find(" MODE NUMBER ", at)) != std::string::npos; ++at)
    ++blocks;
  if (blocks != personality::kPages) {
    fuzz::fail("%s printed a report of %d page blocks", r.program->name, blocks);
  }
}

void check_dump(const fuzz::RunOutcome& r, const std::string& dump) {
  static const std::size_t kDumpSize = personality::hexdump_text({}).size();
  if (dump.size() != kDumpSize || !fuzz::ends_with_line_end(dump)) {
    fuzz::fail("%s wrote a HEX.PRG of %zu bytes", r.program->name, dump.size());
  }
}

// A personality the editor saved opens and saves again unchanged.  With 32
// channels per mode the number of modes (621H) may change: the file keeps
// one channel count per mode, and the reader takes each page's count from
// its records, which pages never committed (an all-zero image) do not match.
// F1 answers a radio-IF question that showing the first page may ask, and
// does nothing at the command menu.
void check_reopened(std::span<const fuzz::Program> programs, const fuzz::RunOutcome& r,
                    const std::string& saved) {
  const fuzz::RunOutcome again = fuzz::run_reopened(programs, r, "\xbb\x1b");
  std::string expected = saved;
  if (again.temp_prg && (saved[0x620] & personality::RADIO_32_CHANNELS)) {
    expected[0x621] = (*again.temp_prg)[0x621];
  }
  fuzz::expect_saved_again(r, again, expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Made at the first run: the deliverable rows live in another file, whose
  // objects may not be made yet while this file's are.
  static const std::vector<fuzz::Program> kPrograms =
      fuzz::programs_of(multimode::kAll, multimode::editor_main);
  const fuzz::RunOutcome r = fuzz::run_whole(kPrograms, data, size);
  const auto saved = [&](const std::string& image) {
    check_image(r, image);
    check_reopened(kPrograms, r, image);
  };
  fuzz::check_files(
      r, saved, [&r](const std::string& report) { check_report(r, report); },
      [&r](const std::string& dump) { check_dump(r, dump); });
  return 0;
}
