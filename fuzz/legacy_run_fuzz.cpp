// Whole runs of the legacy 128-channel editor on the scripted back end (the
// input's layout is run_whole's; byte 0 chooses among one program).  Besides
// what holds for every family, a run leaves TEMP.PRG only as a whole image
// after a save (status 0): 2048 characters, hex digits all for a new
// personality; or as a whole report after printing (status 1).  The editor
// writes no HEX.PRG.  A saved TEMP.PRG, opened and saved again, comes back
// byte for byte but where the rules leave the character open (below).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "legacy128/image.h"
#include "legacy128/main.h"
#include "personality/grid_readers.h"
#include "personality/hex_image.h"

namespace {

constexpr const char* kName = "edit-halcyon-sx128";

void check_image(const fuzz::RunOutcome& r, const std::string& saved) {
  if (saved.size() != legacy::kImage128Size)
    fuzz::fail("%s saved %zu characters", kName, saved.size());
  if (r.op != '2') return;
  const std::size_t k = fuzz::first_non_hex_digit(saved);
  if (k != std::string_view::npos) fuzz::fail("%s saved %02Xh at %zu", kName, saved[k] & 0xFF, k);
}

// A mode whose records all hold the empty record's "000F" in nibbles 2-5,
// as a commit writes it, may have been committed without a receive
// frequency, which leaves its last channel at -1: the character
// that goes into that setting's slot is left open (it need not be a hex
// digit).  Opened again, the slot reads as the value of that character and
// is saved as the digit of it.  Every other character comes back as saved:
// the settings slots and the highest mode hold the digits of what they
// read, and the rest of the image is read and written as it stands.
bool mode_empty(const std::string& saved, int mode) {
  for (int r = 0; r < personality::kRecordsPerPage; ++r) {
    const std::string_view nibbles = std::string_view(saved).substr(
        static_cast<std::size_t>(legacy::kModeSize * mode + 16 * r + 2), 4);
    if (nibbles != "000F") return false;
  }
  return true;
}

void check_reopened(std::span<const fuzz::Program> programs, const fuzz::RunOutcome& r) {
  const std::string& saved = *r.temp_prg;
  std::string expected = saved;
  for (int mode = 0; mode < legacy::kModes; ++mode) {
    const std::size_t slot = static_cast<std::size_t>(128 + 8 * mode);
    if (mode_empty(saved, mode)) {
      expected[slot] = personality::img_hex_digit(
          personality::grid_char_value(static_cast<std::uint8_t>(saved[slot])));
    }
  }
  fuzz::expect_saved_again(r, fuzz::run_reopened(programs, r, "\x1b"), expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Program kPrograms[] = {{kName, legacy::editor_main}};
  const fuzz::RunOutcome r = fuzz::run_whole(kPrograms, data, size);
  const auto saved = [&](const std::string& image) {
    check_image(r, image);
    check_reopened(kPrograms, r);
  };
  fuzz::check_files(r, saved, {}, {});
  return 0;
}
