// The help pop-ups of the multi-mode editors: one for the command keys and
// one per kind of grid field.  Each is a shadowed box of fixed lines that
// waits for any key and puts the screen back as it was; the frequency help
// is the plain form that the single-personality editors share.
#include "editor_multimode/help.h"

#include "editor_common/help_boxes.h"
#include "editor_common/popups.h"

namespace multimode {

namespace {

using HelpLine = screen::ScreenText;
using editor::HelpBox;
using editor::Paint;

constexpr HelpLine kKeyLines[] = {
    {8, 36, "- HELP -"},
    {9, 13, "Description of keys :"},
    {10, 13, "RETURN - Edit, Edits the Current personality."},
    {11, 13, "Esc - Back up one Level, saves the current personality."},
    {12, 13, "E - Edit, same as pressing the RETURN or ENTER key."},
    {13, 13, "S - Scan, Change Scan control options."},
    {14, 13, "T - Tones, change type 90/99 and DATAID Options."},
    {15, 13, "O - Options, Change Radio global options."},
    {17, 13, "Press any key to continue..."},
};

constexpr HelpLine kToneLines[] = {
    {8, 33, "- HELP -"},
    {10, 13, "Enter the desired CTCSS tone or Digital Call Guard"},
    {11, 13, "code. For DCG enter a D into the tenths place."},
    {12, 13, "You must use only the tones and codes listed in the"},
    {13, 13, "Appendix of the Users Guide. "},
    {15, 13, "Press any key to continue"},
};

constexpr HelpLine kCctSteLines[] = {
    {8, 33, "- HELP -"},
    {10, 13, "For CCT answer Y to enable the Carrier Control Timer"},
    {11, 13, "for 3 minutes, or a single number from 1 to 7 minutes"},
    {12, 13, "or enter N to disable."},
    {14, 13, "For STE answer Y to enable Squelch Tail Eliminator or"},
    {15, 13, "N to disable."},
    {17, 13, "Press any key to continue"},
};

constexpr HelpBox kKeyHelp{.box = {11, 71, 8, 19}, .paint = Paint::Popup, .lines = kKeyLines};
constexpr HelpBox kToneHelp{.box = {11, 66, 8, 17}, .paint = Paint::Popup, .lines = kToneLines};
constexpr HelpBox kCctSteHelp{.box = {11, 67, 8, 19}, .paint = Paint::Popup, .lines = kCctSteLines};

// The multi-mode help pop-ups are shadowed and use the pop-up slot.
void show_help(MmRun& run, const HelpBox& box) {
  editor::help_show(run.scr, box, screen::WindowKind::Shadowed, screen::SLOT_POPUP);
}

}  // namespace

void help_keys(MmRun& run) {
  show_help(run, kKeyHelp);
}
void help_frequency(MmRun& run) {
  show_help(run, editor::kFrequencyHelpPlain);
}
void help_tones(MmRun& run) {
  show_help(run, kToneHelp);
}
void help_cct_ste(MmRun& run) {
  show_help(run, kCctSteHelp);
}

}  // namespace multimode
