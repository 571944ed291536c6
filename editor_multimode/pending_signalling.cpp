// Placeholder until the signalling screens land: "T" does nothing yet.
#include "editor_multimode/screens.h"

namespace multimode {
void sig_edit_global_defaults(MmRun&) {}
void sig_edit_mode_options(MmRun&) {}
}  // namespace multimode
