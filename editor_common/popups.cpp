/*
 * Shows a help box over the running screen and puts back what was there. help_show turns a HelpBox
 * into a window, a colour and a body that writes the lines and waits; popup_run does the rest: it
 * copies the whole screen, opens the window, runs the body, closes the window and restores the
 * copy. The two list boxes are constant data, and their help functions just fix the save slot.
 */
#include "editor_common/popups.h"

#include <array>

namespace editor {

namespace {

using Line = screen::ScreenText;

constexpr Line kCtcssLines[] = {
    {6, 6, " Valid CTCSS codes are:"},
    {7, 6, " 67.0   71.9   74.4   77.0   79.7   82.5   85.4"},
    {8, 6, " 88.5   91.5   94.8   97.4  100.0  103.5  107.2"},
    {9, 6, "110.9  114.8  118.8  123.0  127.3  131.8  136.5"},
    {10, 6, "141.3  146.2  151.4  156.7  162.2  167.9  173.8"},
    {11, 6, "179.9  186.2  192.8  203.5  210.7"},
    {12, 6, " Press any Key to Continue..."},
};

constexpr Line kDcgLines[] = {
    {6, 6, " Valid DCG codes are:"},
    {7, 6, "023  025  026  031  032  043  047  051  054  065  071"},
    {8, 6, "072  073  074  114  115  116  125  131  132  134  143"},
    {9, 6, "152  155  156  162  165  172  174  205  223  226  243"},
    {10, 6, "244  245  251  261  263  265  271  306  311  315  331"},
    {11, 6, "343  346  351  364  365  371  411  412  413  423  431"},
    {12, 6, "432  445  464  465  466  503  506  516  532  546  565"},
    {13, 6, "606  612  624  627  631  632  654  662  664  703  712"},
    {14, 6, "723  731  732  734  743  754  036  053  122  145  212"},
    {15, 6, "225  246  252  255  266  274  325  332  356  446  452"},
    {16, 6, "454  455  462  523  526"},
    {17, 6, " See Manual for inverted Codes"},
    {18, 6, " Press any key to continue..."},
};

}  // namespace

// Rows 6 to 12 of text stand inside a frame on rows 5 to 14, and the widest line, 47 characters
// from column 6, ends at column 52, left of the frame at 55; a longer list needs a larger box.
const HelpBox kCtcssListBox{.box = {5, 55, 5, 14}, .paint = Paint::Alert, .lines = kCtcssLines};
const HelpBox kDcgListBox{.box = {5, 60, 5, 20}, .paint = Paint::Alert, .lines = kDcgLines};

std::uint16_t paint_colour(const screen::Screen& s, Paint paint) {
  switch (paint) {
    case Paint::Alert: return screen::ATTR_ALERT;
    case Paint::Prompt: return screen::ATTR_PROMPT;
    case Paint::Popup: break;
  }
  return s.colours.popup;
}

void popup_run(screen::Screen& s, const screen::Window& w, std::uint16_t colour,
               const std::function<void()>& body) {
  // Taken before scr_open draws anything. It covers the whole screen, so even a change the body
  // makes outside its window is undone.
  std::array<platform::Cell, platform::kRows * platform::kCols> before{};
  for (int i = 0; i < platform::kRows * platform::kCols; ++i) before[i] = s.pc.cell_at(i);
  screen::scr_open(s, w, colour);
  body();
  screen::scr_close(s, w);
  // Runs after scr_close, so these cells have the last word over whatever the close wrote.
  for (int i = 0; i < platform::kRows * platform::kCols; ++i) s.pc.set_cell_at(i, before[i]);
}

void help_show(screen::Screen& s, const HelpBox& help, screen::WindowKind kind, int slot) {
  popup_run(s, {kind, help.box, slot}, paint_colour(s, help.paint), [&s, &help] {
    screen::scr_put_texts(s, help.lines);
    (void)screen::scr_get_key(s);
  });
}

void help_ctcss_list(screen::Screen& s, screen::WindowKind kind) {
  help_show(s, kCtcssListBox, kind, screen::SLOT_POPUP);
}

void help_dcg_list(screen::Screen& s, screen::WindowKind kind) {
  help_show(s, kDcgListBox, kind, screen::SLOT_POPUP);
}

}  // namespace editor
