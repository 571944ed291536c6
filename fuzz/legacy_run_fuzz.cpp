// Whole runs of the legacy 128-channel editor on the scripted back end (the
// input's layout is run_whole's; byte 0 chooses among one program).  Besides
// what holds for every family, a run leaves TEMP.PRG only as a whole image
// after a save (status 0): 2048 characters, hex digits all for a new
// personality; or as a whole report after printing (status 1).  The editor
// writes no HEX.PRG.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "legacy128/image.h"
#include "legacy128/main.h"

namespace {

constexpr const char* kName = "edit-halcyon-sx128";

bool is_hex_digit(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F');
}

void check_image(const fuzz::RunOutcome& r, const std::string& saved) {
  if (saved.size() != legacy::kImage128Size)
    fuzz::fail("%s saved %zu characters", kName, saved.size());
  if (r.op != '2') return;
  for (std::size_t k = 0; k < saved.size(); ++k) {
    if (!is_hex_digit(saved[k])) fuzz::fail("%s saved %02Xh at %zu", kName, saved[k] & 0xFF, k);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Program kPrograms[] = {
      {kName, [](platform::Machine& pc, const std::vector<std::string>& args) {
         legacy::editor_main(pc, args);
       }}};
  const fuzz::RunOutcome r = fuzz::run_whole(kPrograms, data, size);
  if (r.temp_prg) {
    if (r.status == 0 && r.op != '3') {
      check_image(r, *r.temp_prg);
    } else if (r.status != 1 || r.op != '3' || !fuzz::report_is_whole(*r.temp_prg)) {
      fuzz::fail("%s wrote TEMP.PRG in a run of operation %c that ended with %d", kName, r.op,
                 r.status);
    }
  }
  if (r.hex_prg) fuzz::fail("%s wrote HEX.PRG", kName);
  return 0;
}
