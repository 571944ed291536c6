// The help texts of the single-personality editors, which the legacy editor
// shows too: the key help and the field help forms, as boxes of fixed lines.
// The caller chooses the window routine (shadowed, or framed without a
// shadow) and the save slot when it shows one with help_show.
#pragma once

#include "editor_common/popups.h"

namespace editor {

// The key help opened from the menu: with the "C" line of the editors that
// have a carrier-control time, or without it (row 10 then blank).
extern const HelpBox kKeyHelpWithCct;
extern const HelpBox kKeyHelpWithoutCct;

// The frequency help: the bandspread form, and the plain form (which is also
// the multi-mode editors' frequency help).
extern const HelpBox kFrequencyHelpBandspread;
extern const HelpBox kFrequencyHelpPlain;

// The tone help: the EIA form (only the listed tones), and the range form
// (any tone from 67.0 to 235.0 Hz).
extern const HelpBox kToneHelpEia;
extern const HelpBox kToneHelpRange;

// The CCT and STE help: the one-duration form (one carrier-control time for
// every channel), and the minutes form (one to three minutes per channel).
extern const HelpBox kCctSteHelpOneDuration;
extern const HelpBox kCctSteHelpMinutes;

}  // namespace editor
