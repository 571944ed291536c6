// The per-mode screens that Mode Signalling Options opens on leaving: Type
// 90/99 Tones of a Type 90/99 mode, DATAID Signalling Codes of a DATA-ID mode.
#pragma once

#include "editor_multimode/context.h"

namespace multimode {

void sig_edit_tone9099(MmRun& run);
void sig_edit_dataid(MmRun& run);

}  // namespace multimode
