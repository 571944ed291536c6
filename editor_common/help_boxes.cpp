/*
 * Holds the fixed texts of the help pop-ups and ties each to a box and a colour. Each topic has
 * two wordings for radios that differ, and both share one box, so their rows and widths must fit
 * the same frame. Nothing here draws: the exported HelpBox objects are data for help_show, which
 * grid_help_boxes calls for the fields of the grid.
 */
#include "editor_common/help_boxes.h"

namespace editor {

namespace {

using Line = screen::ScreenText;

// The C line takes up the blank row that the other form has below its heading, so both forms end
// on the same rows and fit kKeyBox.
constexpr Line kKeysWithCct[] = {
    {8, 36, "- HELP -"},
    {9, 13, "Description of keys :"},
    {10, 13, "RETURN - Edit, Edits the Current personality"},
    {11, 13, "Esc - Back up one Level, saves the current personality"},
    {12, 13, "E - Edit, same as pressing the RETURN or ENTER key"},
    {13, 13, "C - CCT , Sets the Carrier Control Timer length"},
    {14, 13, "H - Help, displays help for the current field"},
    {15, 13, "B - Back up one level, same as pressing the Esc key"},
    {17, 13, "Press any key to continue"},
};
// Without the C line the key list starts one row lower, at 11, and the closing prompt stays on row
// 17.
constexpr Line kKeysWithoutCct[] = {
    {8, 36, "- HELP -"},
    {9, 13, "Description of keys :"},
    {11, 13, "RETURN - Edit, Edits the Current personality"},
    {12, 13, "Esc - Back up one Level, saves the current personality"},
    {13, 13, "E - Edit, same as pressing the RETURN or ENTER key"},
    {14, 13, "H - Help, displays help for the current field"},
    {15, 13, "B - Back up one level, same as pressing the Esc key"},
    {17, 13, "Press any key to continue"},
};

constexpr Line kFrequencyBandspread[] = {
    {8, 36, "- HELP -"},
    {10, 10, "Enter the desired Transmit or Receive Frequency. The BAND "},
    {11, 10, "of the radio is enforced but the BANDSPREAD is up to the "},
    {12, 10, "User. Press Esc or the F1 key to complete the editing process."},
    {13, 10, "Press the F2 key to copy the character above into the current"},
    {14, 10, "position and all those below. "},
    {16, 10, "Press any key to continue"},
};
// Drops the band sentences and leaves row 11 blank; the F2 lines and the prompt keep their rows,
// so kFrequencyBox serves both forms.
constexpr Line kFrequencyPlain[] = {
    {8, 36, "- HELP -"},
    {10, 10, "Enter the desired Transmit or Receive Frequency.  "},
    {12, 10, "Press Esc or the F1 key to complete the editing process."},
    {13, 10, "Press the F2 key to copy the character above into the current"},
    {14, 10, "position and all those below. "},
    {16, 10, "Press any key to continue"},
};

// The D for the tenths place is one of the letters that grid_character lets into a cell.
constexpr Line kTonesEia[] = {
    {8, 33, "- HELP -"},
    {10, 13, "Enter the desired CTCSS tone or Digital Call Guard"},
    {11, 13, "code. For DCG enter a D into the tenths place."},
    {12, 13, "You must use only EIA tones and codes listed in the"},
    {13, 13, "Appendix of the Users Guide. "},
    {15, 13, "Press any key to continue"},
};
// The limits 67.0 and 235.0 are only words here; changing them alters what the user reads, not
// which tones are accepted.
constexpr Line kTonesRange[] = {
    {8, 33, "- HELP -"},
    {10, 13, "Enter the desired CTCSS tone or Digital Call Guard"},
    {11, 13, "code. For DCG enter a D into the tenths place."},
    {12, 13, "You may use any tone within the range 67.0 hz to "},
    {13, 13, "235.0 hz. "},
    {15, 13, "Press any key to continue"},
};

// The minutes form's row-11 text runs to column 67, past the frame at 66:
// help_show puts those cells back too.
constexpr Line kCctSteOneDuration[] = {
    {8, 33, "- HELP -"},
    {10, 13, "For CCT answer Y to enable the Carrier Control Timer"},
    {11, 13, "or N to disable. The duration of CCT is the same for "},
    {12, 13, "all channels on which it is enabled."},
    {14, 13, "For STE answer Y to enable Squelch Tail Eliminator or"},
    {15, 13, "N to disable."},
    {17, 13, "Press any key to continue"},
};
// Here the CCT cell takes a digit as well as Y or N, Y standing for 3 minutes, so this form suits
// only an editor whose commit reads it that way.
constexpr Line kCctSteMinutes[] = {
    {8, 33, "- HELP -"},
    {10, 13, "For CCT answer Y to enable the Carrier Control Timer"},
    {11, 13, "to 3 minutes or enter 1 2 or 3 for one to three minutes"},
    {12, 13, "length."},
    {14, 13, "For STE answer Y to enable Squelch Tail Eliminator or"},
    {15, 13, "N to disable."},
    {17, 13, "Press any key to continue"},
};

// The order is left, right, top, bottom, with right and bottom one past the frame: this frame
// covers columns 11-70 and rows 8-18. The heading on row 8 therefore stands in the top edge.
constexpr screen::Box kKeyBox{11, 71, 8, 19};
// The frame's right edge is column 72, and the longest line, 62 characters from column 10, ends at
// 71: a longer one would write over the edge.
constexpr screen::Box kFrequencyBox{8, 73, 8, 18};
// One row shorter than the frequency box allows for its text: the prompt is on row 15 and the
// bottom edge on row 16.
constexpr screen::Box kToneBox{11, 66, 8, 17};
constexpr screen::Box kCctSteBox{11, 67, 8, 19};

}  // namespace

// The line tables are static, so what a box refers to stays valid for the whole run.
const HelpBox kKeyHelpWithCct{.box = kKeyBox, .paint = Paint::Popup, .lines = kKeysWithCct};
const HelpBox kKeyHelpWithoutCct{.box = kKeyBox, .paint = Paint::Popup, .lines = kKeysWithoutCct};
const HelpBox kFrequencyHelpBandspread{
    .box = kFrequencyBox, .paint = Paint::Popup, .lines = kFrequencyBandspread};
const HelpBox kFrequencyHelpPlain{
    .box = kFrequencyBox, .paint = Paint::Popup, .lines = kFrequencyPlain};
const HelpBox kToneHelpEia{.box = kToneBox, .paint = Paint::Popup, .lines = kTonesEia};
const HelpBox kToneHelpRange{.box = kToneBox, .paint = Paint::Popup, .lines = kTonesRange};
const HelpBox kCctSteHelpOneDuration{
    .box = kCctSteBox, .paint = Paint::Popup, .lines = kCctSteOneDuration};
const HelpBox kCctSteHelpMinutes{.box = kCctSteBox, .paint = Paint::Popup, .lines = kCctSteMinutes};

}  // namespace editor
