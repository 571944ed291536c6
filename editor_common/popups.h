// Pop-ups as data: a help box is a box, a colour and fixed lines; one runner
// shows any of them with the window routine and save slot its caller gives
// (a shadowed box, or a plain framed one where a family draws no shadow).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "screen/screen.h"

namespace editor {

// Where a pop-up's colour comes from: the pop-up colour of PRG2.DEF, or one
// of the fixed attributes.
enum class Paint { Popup, Alert, Prompt };
std::uint16_t paint_colour(const screen::Screen& s, Paint paint);

// Runs one pop-up: opens the window in the colour, runs body (the pop-up's
// texts and keys), closes the window and then puts back every cell the
// pop-up changed, also those the window routine does not save: a text that
// runs past the frame, or past the box on "B" and "M" displays, where no
// shadow columns are saved.  A body that ends the program leaves the pop-up
// standing.
void popup_run(screen::Screen& s, const screen::Window& w, std::uint16_t colour,
               const std::function<void()>& body);

struct HelpBox {
  screen::Box box;
  Paint paint;
  std::span<const screen::ScreenText> lines;  // written in order; "- HELP -" on the top frame line
};

// Opens the box, writes its lines, waits for one key (any key, Alt held alone
// included; the key is not passed on) and puts back every cell it changed,
// also where a line runs past the frame.  The BIOS cursor stays where the
// caller had it.
void help_show(screen::Screen& s, const HelpBox& help, screen::WindowKind kind, int slot);

// The valid CTCSS tones and DCG codes, in the alert colour, that the tone
// messages of the single-personality and legacy editors open.
extern const HelpBox kCtcssListBox;
extern const HelpBox kDcgListBox;
void help_ctcss_list(screen::Screen& s, screen::WindowKind kind);
void help_dcg_list(screen::Screen& s, screen::WindowKind kind);

}  // namespace editor
