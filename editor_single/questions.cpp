/*
 * Holds the three F1/F2 questions as constant data, each pairing a pop-up window with its text.
 * Lines give absolute screen row and column, so moving a window means moving its lines too. The
 * header's extern declarations give these const objects external linkage.
 */
#include "editor_single/questions.h"

namespace single {

namespace {

using Line = screen::ScreenText;
using screen::WindowKind;

// 1: 150.0-162.4 MHz, receive channel from the frequency + 10.7 MHz;
// 2: 162.4-174.0 MHz, receive frequency - 10.7 MHz.
constexpr Line kIfBandsplitLines[] = {
    {12, 28, "Select IF / Radio Bandsplit"},      {14, 22, "F1 for a 150.0 - 162.4 Bandsplit"},
    {15, 22, "Standard High Side Injection"},     {17, 22, "F2 for a 162.4 - 174.0 Bandsplit"},
    {18, 22, "Combo digits 4 & 6 = K & N ONLY!"},
};
constexpr Line kRadioIfLines[] = {
    {12, 28, "Select Radio IF "},
    {14, 22, "F1 for a 57.5 Mhz IF, 150 - 174 Mhz"},
    {16, 22, "F2 for a 45.0 Mhz IF, 136 - 153 Mhz"},
};
// Printed at the cursor, each with a line end, the title last.
constexpr Line kBandsplitLines[] = {
    {15, 12, "Press F1 if this is a 29.0 to 42.0 Mhz Radio "},
    {17, 12, "or Press F2 if 35.0 to 50.0 Mhz Radio"},
    {12, 12, "      Select Radio Bandsplit"},
};

}  // namespace

// Window bounds run left, right, top, bottom: columns 15-63 and rows 11-20 enclose the text on
// rows 12-18.
const editor::Question kIfBandsplitQuestion{
    .window = {WindowKind::Shadowed, {15, 63, 11, 20}, screen::SLOT_POPUP},
    .paint = editor::Paint::Popup,
    .lines = kIfBandsplitLines,
    .lines_at_cursor = false,
    .beep_other_keys = true,
};
// Painted as a Prompt, unlike the other two; its text ends on row 16, so the window closes at row
// 18.
const editor::Question kRadioIfQuestion{
    .window = {WindowKind::Shadowed, {15, 63, 11, 18}, screen::SLOT_POPUP},
    .paint = editor::Paint::Prompt,
    .lines = kRadioIfLines,
    .lines_at_cursor = false,
    .beep_other_keys = true,
};
// With lines_at_cursor set, array order matters: the title on row 12 prints after row 17.
const editor::Question kBandsplitQuestion{
    .window = {WindowKind::Shadowed, {10, 58, 10, 19}, screen::SLOT_POPUP},
    .paint = editor::Paint::Popup,
    .lines = kBandsplitLines,
    .lines_at_cursor = true,
    .beep_other_keys = true,
};

}  // namespace single
