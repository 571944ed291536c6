// The help pop-ups of the multi-mode editors: the command keys, and one per
// kind of grid field.
#pragma once

#include "editor_multimode/context.h"

namespace multimode {

void help_keys(MmRun& run);
void help_frequency(MmRun& run);
void help_tones(MmRun& run);
void help_cct_ste(MmRun& run);

}  // namespace multimode
