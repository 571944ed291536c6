// Placeholder until the help pop-ups land: the key does nothing yet.
#include "editor_multimode/screens.h"

namespace multimode {
void help_keys(MmRun&) {}
void help_frequency(MmRun&) {}
void help_tones(MmRun&) {}
void help_cct_ste(MmRun&) {}
}  // namespace multimode
