// The command menu, the key help and the CCT time pop-up of the
// single-personality editors.
#include "editor_single/menu.h"

#include "editor_common/flow.h"
#include "editor_common/help_boxes.h"
#include "editor_single/deliverables.h"

namespace single {

namespace {

constexpr const char* kBarWithCct = "  Edit  CCT  Help                        ";
constexpr const char* kBar = "  Edit  Help                             ";

}  // namespace

// The key help has the "C" line where the menu has the CCT command.
void help_keys(SgRun& run) {
  const editor::HelpBox& box = run.d.cct ? editor::kKeyHelpWithCct : editor::kKeyHelpWithoutCct;
  editor::help_show(run.scr, box, screen::WindowKind::Shadowed, screen::SLOT_SCREEN);
}

void opts_edit_cct_time(SgRun& run) {
  editor::cct_time_edit(run.scr, *run.d.cct, run.data.cct_time_code);
}

MenuResult menu_select_command(SgRun& run) {
  screen::Screen& s = run.scr;
  screen::scr_put_string(s, 0, 0, run.d.cct ? kBarWithCct : kBar);
  screen::scr_park_cursor(s);
  for (;;) {
    const std::uint8_t ascii = screen::key_ascii(screen::scr_get_key(s));
    const editor::MenuCommand command = editor::menu_command(ascii);
    if (command == editor::MenuCommand::Edit) return MENU_EDIT;
    if (command == editor::MenuCommand::Leave) return MENU_LEAVE;
    if (command == editor::MenuCommand::KeyHelp) {
      help_keys(run);
      continue;
    }
    const bool cct_key = ascii == 'C' || ascii == 'c' || ascii == 'T' || ascii == 't';
    if (cct_key && run.d.cct) {
      opts_edit_cct_time(run);
    } else {
      // Function and cursor keys (ASCII 0), the code of a held Alt and
      // every other character.
      screen::scr_beep(s);
    }
  }
}

}  // namespace single
