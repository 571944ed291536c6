// The bandsplit and radio-IF questions that the codecs ask in a pop-up when
// the channel data cannot tell them how the radio is built.
#pragma once

#include "editor_multimode/context.h"
#include "personality/freq.h"

namespace multimode {

// Asks for the bandsplit of a low-band radio (class 3; any other class
// returns at once) and stores 1 or 2 in bandsplit_choice.  A capital Q ends
// the program with EXIT_SAVED, writing nothing.
void opts_ask_bandsplit(MmRun& run, personality::BandClass band);
// Asks for the radio's IF unless if_choice is already set, and stores 1 or 2
// in if_choice.  A capital Q ends the program with EXIT_SAVED.
void opts_ask_radio_if(MmRun& run);

// Installs both questions as the data layer's hooks of the run.
void questions_install(MmRun& run);

}  // namespace multimode
