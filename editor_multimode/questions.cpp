// The bandsplit and radio-IF question pop-ups of the multi-mode editors.
#include "editor_multimode/questions.h"

#include "editor_common/ask.h"
#include "editor_multimode/deliverables.h"
#include "personality/model.h"

namespace multimode {
namespace {

using Line = screen::ScreenText;
constexpr Line kBandsplitLines[] = {
    {15, 12, "Press F1 if this is a 29.7 to 42.0 Mhz Radio "},
    {17, 12, "or Press F2 if 35.0 to 50.0 Mhz Radio"},
    {12, 12, "      Select Radio Bandsplit"},
};
constexpr Line kRadioIfLines[] = {
    {12, 28, "Select Radio IF "},
    {14, 22, "F1 for a 57.5 Mhz IF ,150 - 174Mhz"},
    {16, 22, "F2 for a 45.0 Mhz IF ,136 - 153Mhz"},
};

// The bandsplit question is a plain box; only the radio-IF question beeps
// at the other extended keys.
constexpr editor::Question kBandsplitQuestion{
    .window = {screen::WindowKind::Plain, {10, 58, 10, 19}, screen::SLOT_POPUP},
    .paint = editor::Paint::Prompt,
    .lines = kBandsplitLines,
    .lines_at_cursor = false,
    .beep_other_keys = false,
};
constexpr editor::Question kRadioIfQuestion{
    .window = {screen::WindowKind::Shadowed, {15, 63, 11, 18}, screen::SLOT_POPUP},
    .paint = editor::Paint::Prompt,
    .lines = kRadioIfLines,
    .lines_at_cursor = false,
    .beep_other_keys = true,
};

}  // namespace

namespace {

// The class of the model's low band, the only one the bandsplit is asked
// for; none where the model has no low band.
personality::BandClass low_band_class(const MmRun& run) {
  for (const personality::BandRow& b : run.d.codec.model.bands)
    if (b.kind == personality::BandKind::Low) return b.cls;
  return personality::BAND_EMPTY;
}

}  // namespace

void opts_ask_bandsplit(MmRun& run, personality::BandClass band) {
  if (band == personality::BAND_EMPTY || band != low_band_class(run)) return;
  run.data.bandsplit_choice = editor::ask(run.scr, kBandsplitQuestion);
}

void opts_ask_radio_if(MmRun& run) {
  if (run.data.if_choice != 0) return;
  run.data.if_choice = editor::ask(run.scr, kRadioIfQuestion);
}

void questions_install(MmRun& run) {
  run.data.hooks.ask_bandsplit = [&run] { opts_ask_bandsplit(run, low_band_class(run)); };
  run.data.hooks.ask_radio_if = [&run] { opts_ask_radio_if(run); };
}

}  // namespace multimode
