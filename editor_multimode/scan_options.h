// Scan Options of the current mode, opened by the "S" command.
#pragma once

#include "editor_multimode/context.h"

namespace multimode {

// Runs to its end and returns; every change goes straight into the image.
void scan_edit_options(MmRun& run);

}  // namespace multimode
