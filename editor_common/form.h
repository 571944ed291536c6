// The key loop of a form screen (the multi-mode option and signalling
// screens): one field highlighted at a time, the highlight moved with
// wrap-around, every other key handled by the screen, until it closes.
#pragma once

#include <functional>

#include "screen/screen.h"

namespace editor {

// Where a field's highlight lies.
struct FormPlace {
  int row, col, width;
};

// What a key did on a form screen: the highlight stays, or moves to the next
// or the previous field (round from the last to the first and back).
enum class FormMove { Stay, Next, Previous };

struct FormLoop {
  int fields;
  std::function<FormPlace(int field)> place;
  // Acts on a key (its KeyCode) other than Escape, with the highlight on
  // `field`.
  std::function<FormMove(int field, screen::KeyCode key)> on_key;
  // Runs each time a field is lit, the first one included (a field's prompt).
  std::function<void(int field)> entered = {};
  // Runs when Escape closes the screen, before the caller closes its window.
  std::function<void()> closing = {};
};

// Lights the first field and parks the cursor, then reads keys until Escape;
// the cursor is parked after every other key.  The caller opens the
// screen's window before and closes it after.
void form_run(screen::Screen& s, const FormLoop& loop);

}  // namespace editor
