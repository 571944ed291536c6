// Placeholder until Scan Options and Radio Defaults land: the keys do nothing yet.
#include "editor_multimode/screens.h"

namespace multimode {
void scan_edit_options(MmRun&) {}
void opts_edit_radio_defaults(MmRun&) {}
}  // namespace multimode
