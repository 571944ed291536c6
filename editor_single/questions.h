// The questions of the single-personality editors, asked by their codecs
// through the data layer's hooks when the channel data cannot tell how the
// radio is built: the IF/bandsplit question of edit-halcyon-s, the radio-IF
// question of edit-vestasx and the low-band bandsplit question of
// edit-trekr.  F1 answers 1, F2 answers 2, other extended keys beep, a typed
// capital Q ends the program with status 0 and writes nothing.
#pragma once

#include "editor_common/ask.h"

namespace single {

extern const editor::Question kIfBandsplitQuestion;  // edit-halcyon-s
extern const editor::Question kRadioIfQuestion;      // edit-vestasx
extern const editor::Question kBandsplitQuestion;    // edit-trekr

}  // namespace single
