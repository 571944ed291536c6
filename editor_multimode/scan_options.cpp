// Scan Options: the scan type, priority 1 channel, home channel or scan list
// and off-hook scan of the current mode.  Every change goes straight into the
// image's per-mode tables.
#include "editor_multimode/scan_options.h"

#include <cassert>
#include <cstdint>

#include "editor_common/form.h"

namespace multimode {

namespace {

using screen::KeyCode;

// Edits the scan settings of one mode directly in the image's per-mode tables. scan_edit_options
// binds a ScanEdit to the current mode, paints the labels and then the stored values, and hands
// the keys to form_run. Its key handler passes Space and the page keys to the kChange entry of the
// lit field, which writes the image byte and repaints the value in one go. There is no working
// copy, so a change stands as soon as its key is pressed.
constexpr screen::Window kWindow{screen::WindowKind::Shadowed, {5, 54, 5, 16}, screen::SLOT_SCREEN};

using personality::MC1_HOME_CHANNEL;
using personality::MC1_INITIATE_MASK;
using personality::MC2_OFF_HOOK_SCAN;
using personality::MC2_SCAN_LIST;

using Label = screen::ScreenText;
constexpr Label kLabels[] = {
    {5, 22, " Scan Options "},         {6, 7, "Scan Type Selection :"},
    {9, 7, "Priority 1 Channel is :"}, {11, 7, "Home or Scan List :"},
    {13, 7, "Home Channel :"},         {13, 29, "Off Hook Scan is :"},
};

// The texts share one length because put_at clears nothing: a shorter text would leave the tail of
// the longer one before it on the row.
struct ScanTypeText {
  std::uint8_t value;
  const char* text;  // 39 characters
};
// Searched by value, so the order of the rows does not matter.
constexpr ScanTypeText kScanTypeTexts[] = {
    {personality::SCAN_NONE, "No Scan Selected                       "},
    {personality::SCAN_FRONT_PROGRAMMABLE, "Front Programmable                     "},
    {personality::SCAN_FIXED_PRIORITY, "Fixed Priority in EEPROM               "},
    {personality::SCAN_PRIORITY_FOLLOWS_SELECTED, "Fixed Priority follows Selected Channel"},
    {personality::SCAN_CG_NO_PRIORITY, "Scan with CG, No Priority              "},
};
// Blanks as long as the type texts, to wipe the old text when a step gives a value that is not in
// the table, such as 3 stepping to 6.
constexpr const char* kNoScanTypeText = "                                       ";

// The fields in the order the cursor visits them, where their values stand
// and how wide their highlight is.
enum ScanField { FIELD_TYPE, FIELD_PRIORITY, FIELD_HOME_OR_LIST, FIELD_HOME, FIELD_OFF_HOOK };
// Indexed by ScanField; kChange follows the same order, so a new field needs its entry at the same
// position in all three.
constexpr editor::FormPlace kFields[] = {
    {7, 7, 40}, {9, 31, 2}, {11, 27, 12}, {13, 22, 2}, {13, 43, 8},
};
constexpr int kFieldCount = sizeof kFields / sizeof kFields[0];

// The accessors return references into the image, so assigning through them is the edit itself.
// The mode index is used unchecked here; scan_edit_options asserts its range before building the
// object.
struct ScanEdit {
  MmRun& run;
  int m;      // the mode whose entries are edited
  int limit;  // highest channel number: 16, or 32 with 32 channels per mode

  screen::Screen& s() { return run.scr; }
  std::uint8_t& scan_type() { return run.img.scan_selection[m]; }
  std::uint8_t& priority() { return run.img.priority1_channel[m]; }
  std::uint8_t& home() { return run.img.home_channel[m]; }
  std::uint8_t& control1() { return run.img.mode_control1[m]; }
  std::uint8_t& control2() { return run.img.mode_control2[m]; }
  // Reads the bit afresh at each call, so the answer follows a toggle made on this screen.
  bool has_home_channel() { return control1() & MC1_HOME_CHANNEL; }
};

void put_at(ScanEdit& e, ScanField f, const char* text) {
  screen::scr_put_string(e.s(), kFields[f].row, kFields[f].col, text);
}

// Numbers go out at the BIOS cursor, which changes characters only.
void print_at(ScanEdit& e, ScanField f, const char* format, int value) {
  screen::scr_print_at(e.s(), kFields[f].row, kFields[f].col, screen::strprintf(format, value));
}

// Returns null for a value without a text; callers must test for it before painting.
const char* scan_type_text(std::uint8_t value) {
  for (const ScanTypeText& t : kScanTypeTexts) {
    if (t.value == value) return t.text;
  }
  return nullptr;
}

const char* home_or_list_text(bool home) {
  return home ? "Home Channel" : "Scan List   ";
}
const char* off_hook_text(bool enabled) {
  return enabled ? "Enabled " : "Disabled";
}

// Page Up adds one, Page Down takes one (8-bit), Space keeps the value; the
// result then wraps into 1..limit.
std::uint8_t step_channel(std::uint8_t value, KeyCode key, int limit) {
  // The byte arithmetic wraps before the range checks. With limit 16, Page Up on 16 gives 17 and
  // so 1, and Page Down on 1 gives 0 and so 16. Page Down on 0 gives 255, which is above the limit
  // and becomes 1.
  if (key == screen::KEY_PGUP) ++value;
  if (key == screen::KEY_PGDN) --value;
  if (value == 0) return static_cast<std::uint8_t>(limit);
  // Also catches a stored number above the present limit: 20 in a mode of 16 channels becomes 1
  // even on Space.
  if (value > limit) return 1;
  return value;
}

void scan_show_fields(ScanEdit& e) {
  // A type without a text paints nothing, leaving the row as the open window shows it.
  if (const char* text = scan_type_text(e.scan_type())) put_at(e, FIELD_TYPE, text);
  if (e.scan_type() == personality::SCAN_FIXED_PRIORITY) {
    print_at(e, FIELD_PRIORITY, "%d ", e.priority());
  } else {
    put_at(e, FIELD_PRIORITY, "  ");
  }
  put_at(e, FIELD_HOME_OR_LIST, home_or_list_text(e.has_home_channel()));
  // A mode with a scan list has no initiate option: showing it clears it.
  if (!e.has_home_channel()) e.control1() &= static_cast<std::uint8_t>(~MC1_INITIATE_MASK);
  if (e.has_home_channel()) {
    print_at(e, FIELD_HOME, "%d", e.home());
  } else {
    put_at(e, FIELD_HOME, "   ");
  }
  put_at(e, FIELD_OFF_HOOK, off_hook_text(e.control2() & MC2_OFF_HOOK_SCAN));
}

// The type runs 1, 2, 4, 8 and round again; 0 stays 0.
void scan_change_type(ScanEdit& e, KeyCode) {
  // The type is a single moving bit: 4 becomes 8, and 8 becomes 16, which the next line turns back
  // into the first type.
  auto next = static_cast<std::uint8_t>(e.scan_type() << 1);
  if (next == 16) next = personality::SCAN_FRONT_PROGRAMMABLE;
  e.scan_type() = next;
  const char* text = scan_type_text(next);
  put_at(e, FIELD_TYPE, text ? text : kNoScanTypeText);
  // Only fixed priority uses the priority channel, so a step to another listed type blanks and
  // zeroes it. A step onto fixed priority leaves the byte alone; from 0, the first Page Up then
  // gives channel 1.
  if (text && next != personality::SCAN_FIXED_PRIORITY) {
    put_at(e, FIELD_PRIORITY, "  ");
    e.priority() = 0;
  }
}

void scan_change_priority(ScanEdit& e, KeyCode key) {
  if (e.scan_type() != personality::SCAN_FIXED_PRIORITY) {
    screen::scr_beep(e.s());
    return;
  }
  e.priority() = step_channel(e.priority(), key, e.limit);
  // The blank after the number erases the second digit when the value drops from 10 to 9.
  print_at(e, FIELD_PRIORITY, "%d ", e.priority());
}

void scan_change_home_or_list(ScanEdit& e, KeyCode) {
  if (e.has_home_channel()) {
    // The home bit and the scan list bit sit in two different bytes and are changed together, so
    // that after a toggle exactly one of them is set.
    e.control1() &= static_cast<std::uint8_t>(~MC1_HOME_CHANNEL);
    e.control2() |= MC2_SCAN_LIST;
    put_at(e, FIELD_HOME_OR_LIST, home_or_list_text(false));
    // A scan list has no home channel, so the number goes too. Switching back does not restore it:
    // the field stays blank until a key steps it from 0.
    e.home() = 0;
    put_at(e, FIELD_HOME, "   ");
  } else {
    e.control1() |= MC1_HOME_CHANNEL;
    e.control2() &= static_cast<std::uint8_t>(~MC2_SCAN_LIST);
    put_at(e, FIELD_HOME_OR_LIST, home_or_list_text(true));
  }
}

void scan_change_home(ScanEdit& e, KeyCode key) {
  if (!e.has_home_channel()) {
    screen::scr_beep(e.s());
    return;
  }
  e.home() = step_channel(e.home(), key, e.limit);
  print_at(e, FIELD_HOME, "%d ", e.home());
}

void scan_change_off_hook(ScanEdit& e, KeyCode) {
  e.control2() ^= MC2_OFF_HOOK_SCAN;
  put_at(e, FIELD_OFF_HOOK, off_hook_text(e.control2() & MC2_OFF_HOOK_SCAN));
}

using ChangeFn = void (*)(ScanEdit&, KeyCode);
// Indexed by field number. The handlers that take an unnamed key ignore its direction, so Page
// Down moves the scan type forward just as Page Up does.
constexpr ChangeFn kChange[kFieldCount] = {
    scan_change_type, scan_change_priority, scan_change_home_or_list,
    scan_change_home, scan_change_off_hook,
};

}  // namespace

void scan_edit_options(MmRun& run) {
  assert(run.current_mode >= 0 && run.current_mode < personality::kPages);
  // The limit is read once, on opening; nothing on this screen changes the channels per mode.
  ScanEdit e{run, run.current_mode, run.img.channels_per_mode()};
  screen::Screen& s = run.scr;

  screen::scr_open(s, kWindow, s.colours.popup);
  screen::scr_put_texts(s, kLabels);
  scan_show_fields(e);
  screen::scr_park_cursor(s);
  editor::form_run(s, {
                          .fields = kFieldCount,
                          .place = [](int field) { return kFields[field]; },
                          .on_key =
                              [&](int field, KeyCode key) {
                                switch (key) {
                                  case screen::KEY_TAB:
                                  case screen::KEY_ENTER:
                                  case screen::KEY_DOWN: return editor::FormMove::Next;
                                  case screen::KEY_UP: return editor::FormMove::Previous;
                                  case ' ':
                                  case screen::KEY_PGUP:
                                  case screen::KEY_PGDN:
                                    // Space comes here as well: it advances the type and toggles
                                    // the two switches, but on a channel number it only brings the
                                    // value into range.
                                    kChange[field](e, key);
                                    return editor::FormMove::Stay;
                                  default: return editor::FormMove::Stay;
                                }
                              },
                      });
  screen::scr_close(s, kWindow);
}

}  // namespace multimode
