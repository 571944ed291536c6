// Placeholder until Radio Defaults lands: the key does nothing yet.
#include "editor_multimode/screens.h"

namespace multimode {
void opts_edit_radio_defaults(MmRun&) {}
}  // namespace multimode
