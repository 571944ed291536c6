// Whole runs of the seven single-personality programs on the scripted back
// end (the input's layout is run_whole's).  Besides what holds for every
// family, a run leaves TEMP.PRG only as a whole image after a save (status
// 0): 256 characters, and the 257th that holds the IF answer where the
// program keeps it; a new personality's characters are hex digits, its
// 257th "0", "1" or "2"; or as a whole report after printing (status 1).
// No program writes HEX.PRG.  A saved TEMP.PRG, opened and saved again,
// comes back byte for byte.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor_single/deliverables.h"
#include "editor_single/main.h"
#include "fuzz/fuzz_support.h"
#include "personality/hex_image.h"

namespace {

using single::Deliverable;

void check_image(const fuzz::RunOutcome& r, const Deliverable& d, const std::string& saved) {
  const std::size_t size = personality::kHexImageSize + (d.keeps_if_choice ? 1 : 0);
  if (saved.size() != size) fuzz::fail("%s saved %zu characters", d.name, saved.size());
  if (r.op != '2') return;
  const std::size_t k =
      fuzz::first_non_hex_digit(std::string_view(saved).substr(0, personality::kHexImageSize));
  if (k != std::string_view::npos) fuzz::fail("%s saved %02Xh at %zu", d.name, saved[k] & 0xFF, k);
  if (d.keeps_if_choice && (saved[256] < '0' || saved[256] > '2')) {
    fuzz::fail("%s saved the IF answer %02Xh", d.name, saved[256] & 0xFF);
  }
}

// Opening reads the image as it stands and a save without a commit writes
// it back: a row image is never changed by its decode, the time that a
// bank image's decode takes out of character 17 is merged back into it as
// it was, and the IF answer that edit-halcyon-s keeps comes back from its
// 257th character.  That answer is asked for again only where it is
// missing and the first channel shown is VHF, which a save never leaves
// behind: the question came when that channel was decoded or committed.
// F1 answers a question that showing the personality asks, and beeps at
// the menu.
void check_reopened(std::span<const fuzz::Program> programs, const fuzz::RunOutcome& r) {
  fuzz::expect_saved_again(r, fuzz::run_reopened(programs, r, "\xbb\x1b"), *r.temp_prg);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Made at the first run: the deliverable rows live in another file, whose
  // objects may not be made yet while this file's are.
  static const std::vector<fuzz::Program> kPrograms =
      fuzz::programs_of(single::kAll, single::editor_main);
  const fuzz::RunOutcome r = fuzz::run_whole(kPrograms, data, size);
  const Deliverable& d = *single::kAll[r.program - kPrograms.data()];
  const auto saved = [&](const std::string& image) {
    check_image(r, d, image);
    check_reopened(kPrograms, r);
  };
  fuzz::check_files(r, saved, {}, {});
  return 0;
}
