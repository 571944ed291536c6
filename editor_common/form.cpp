/*
 * Keeps one field of a form lit while on_key decides what a key means; the field index lives here
 * and reaches the callbacks as an argument.
 */
#include "editor_common/form.h"

namespace editor {

namespace {

void light(screen::Screen& s, const FormLoop& loop, int field, int op) {
  const FormPlace p = loop.place(field);
  screen::scr_highlight_field(s, p.row, p.col, p.width, op);
}

}  // namespace

void form_run(screen::Screen& s, const FormLoop& loop) {
  int field = 0;
  light(s, loop, field, screen::HILITE_ON);
  if (loop.entered) loop.entered(field);
  screen::scr_park_cursor(s);
  for (;;) {
    const screen::KeyCode key = screen::key_code(screen::scr_get_key(s));
    if (key == screen::KEY_ESC) {
      if (loop.closing) loop.closing();
      return;
    }
    const FormMove move = loop.on_key(field, key);
    if (move != FormMove::Stay) {
      // Adding fields first keeps the remainder from going negative: with 5 fields, Previous from
      // 0 gives 4 % 5 = 4.
      const int next = move == FormMove::Next ? (field + 1) % loop.fields
                                              : (field + loop.fields - 1) % loop.fields;
      // In a form of one field next equals field, so entered does not run again.
      if (next != field) {
        light(s, loop, field, screen::HILITE_OFF);
        field = next;
        light(s, loop, field, screen::HILITE_ON);
        if (loop.entered) loop.entered(field);
      }
    }
    screen::scr_park_cursor(s);
  }
}

}  // namespace editor
