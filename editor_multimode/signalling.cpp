// Global Signalling Defaults and Mode Signalling Options, the two screens of
// the "T" command, with the erase warning and the erasing of a mode's tones.
#include "editor_multimode/signalling.h"

#include <array>
#include <string_view>

#include "editor_common/form.h"
#include "editor_multimode/tone_entry.h"
#include "editor_multimode/tone_screens.h"

namespace multimode {

using namespace screen;
using personality::PersonalityImage;

namespace {

// Runs two pop-up forms that edit signalling settings straight in the image. The radio-wide form
// is driven by kGlobalFields: Enter reads a typed entry, the row's store function turns it into a
// register, and its shown function paints the register back, so rounding is visible at once. The
// per-mode form steps the type and the initiating option inside one control byte. Changing the
// type needs a confirmation and zeroes the mode's tones, and once the form is closed the stored
// type decides which tone or DataID screen follows.
std::uint8_t low_byte(long v) {
  return static_cast<std::uint8_t>(v & 0xFF);
}

// Low byte first: code 0x1234 is stored as 0x34, 0x12. emergency_text passes the bytes on in the
// same order, so the two must change together.
void store_emergency(std::array<std::uint8_t, 2>& reg, unsigned code) {
  reg[0] = static_cast<std::uint8_t>(code & 0xFF);
  reg[1] = static_cast<std::uint8_t>(code >> 8);
}

std::string emergency_text(const std::array<std::uint8_t, 2>& reg) {
  return strprintf("%6.1f", static_cast<double>(sig_tone_hz(reg[0], reg[1])));
}

// The rules of one field of Global Signalling Defaults: its value as shown
// (at open, or after an entry, which adds a blank behind integer values) and
// how an entry becomes its register.
struct GlobalField {
  // In each row entry_length is one more than width, so an entry can cover one cell more than the
  // value shown afterwards.
  int row, col, width, entry_length;
  const char* label;
  // Plain function pointers, so the lambdas in the table cannot capture; whatever they need comes
  // in through the image and the entry.
  std::string (*shown)(const PersonalityImage&, bool after_entry);
  void (*store)(PersonalityImage&, std::string_view entry);
};

// The width comes from digits, which keeps the number right-aligned. The blank after an entry
// wipes the extra cell that the typed text may have used.
std::string ms_text(int ms, bool after_entry, int digits) {
  return after_entry ? strprintf("%*d ", digits, ms) : strprintf("%*d", digits, ms);
}

// The position in this table is the form's field number, so the rows stand in cursor order. Each
// value ends at column 48, which leaves column 49 for the trailing blank and column 50 for the
// unit in the label.
const GlobalField kGlobalFields[] = {
    {.row = 10,
     .col = 45,
     .width = 4,
     .entry_length = 5,
     .label = "Tone 1 Duration  :          ms",
     .shown =
         [](const PersonalityImage& img, bool after) {
           return ms_text(sig_duration_first_ms(img.duration_first), after, 4);
         },
     .store =
         [](PersonalityImage& img, std::string_view entry) {
           long t = sig_entry_integer(entry);
           // An entry of 0 or of 9999 and above falls back to 1000 ms instead of being clamped.
           if (t >= 9999 || t == 0) t = 1000;
           long v = t / 10;
           // Up to 127 the register counts steps of 10 ms. Above that, bit 7 marks steps of 100
           // ms: 2560 gives 256, then 25 + 128 = 153, which reads back as 2500 ms.
           if (v > 127) v = v / 10 + 128;
           img.duration_first = low_byte(v);
         }},
    {.row = 12,
     .col = 45,
     .width = 4,
     .entry_length = 5,
     .label = "Quiet Interval   :          ms",
     .shown = [](const PersonalityImage& img,
                 bool after) { return ms_text((img.tone_interval & 0x0F) * 20, after, 4); },
     .store =
         [](PersonalityImage& img, std::string_view entry) {
           long t = sig_entry_integer(entry);
           // The cap keeps the result within the four bits that are shown: 300 / 20 = 15. Division
           // rounds down, so 250 is stored as 12 and shown as 240.
           if (t > 300) t = 300;
           img.tone_interval = low_byte(t / 20);
         }},
    {.row = 14,
     .col = 45,
     .width = 4,
     .entry_length = 5,
     .label = "Tone 2 Duration  :          ms",
     .shown = [](const PersonalityImage& img,
                 bool after) { return ms_text((img.duration_second & 0x0F) * 200, after, 4); },
     .store =
         [](PersonalityImage& img, std::string_view entry) {
           long t = sig_entry_integer(entry);
           // 3000 / 200 = 15 is the largest value that fits the low four bits.
           if (t > 3000) t = 3000;
           // Zero stands for the default of 2000 ms, register 10. The test comes before the
           // division, so an entry of 1 to 199 does not take the default but is stored as 0.
           if (t == 0) t = 2000;
           img.duration_second = low_byte(t / 200);
         }},
    {.row = 16,
     .col = 43,
     .width = 6,
     .entry_length = 7,
     .label = "Emergency Tone 1 :          hz",
     .shown = [](const PersonalityImage& img, bool) { return emergency_text(img.emergency_first); },
     .store =
         [](PersonalityImage& img, std::string_view entry) {
           store_emergency(img.emergency_first, sig_entry_tone_code(entry));
         }},
    {.row = 18,
     .col = 43,
     .width = 6,
     .entry_length = 7,
     .label = "Emergency Tone 2 :          hz",
     .shown = [](const PersonalityImage& img,
                 bool) { return emergency_text(img.emergency_second); },
     .store =
         [](PersonalityImage& img, std::string_view entry) {
           store_emergency(img.emergency_second, sig_entry_tone_code(entry));
         }},
    {.row = 20,
     .col = 46,
     .width = 3,
     .entry_length = 4,
     .label = "Transmit Attack Delay :     ms",
     .shown = [](const PersonalityImage& img,
                 bool after) { return ms_text(img.data_id_delay * 100, after, 3); },
     .store =
         [](PersonalityImage& img, std::string_view entry) {
           long t = sig_entry_integer(entry);
           // Capped at register 7. Division rounds down: 250 is stored as 2 and shown as 200 ms.
           if (t > 700) t = 700;
           img.data_id_delay = low_byte(t / 100);
         }},
};
constexpr int kGlobalCount = static_cast<int>(std::size(kGlobalFields));

constexpr Window kGlobalWindow{WindowKind::Shadowed, {20, 54, 8, 22}, SLOT_SCREEN};
constexpr Window kModeWindow{WindowKind::Shadowed, {20, 70, 8, 14}, SLOT_SCREEN};

void sig_draw_global_defaults(MmRun& run) {
  Screen& s = run.scr;
  scr_open(s, kGlobalWindow, s.colours.popup);
  scr_put_string(s, 8, 23, " Global Signalling Defaults ");
  // The labels contain blanks where the values go, so they must be painted before the values, not
  // after.
  for (const GlobalField& f : kGlobalFields) scr_put_string(s, f.row, 22, f.label);
  scr_park_cursor(s);
}

// Mode Signalling Options: the texts of the signalling type (bits 4-5) and
// of the initiating option (bits 0-3, by position in the list).
constexpr std::uint8_t kTypeMask = personality::MC1_SIGNALLING_MASK;
constexpr int kTypeShift = personality::MC1_SIGNALLING_SHIFT;
constexpr std::uint8_t kOptionMask = personality::MC1_INITIATE_MASK;
constexpr std::uint8_t kHomeChannelBit = personality::MC1_HOME_CHANNEL;

// Indexed by the type number. The texts are equally long, so each one fully covers the one before
// it.
constexpr std::array<const char*, 3> kTypeTexts = {"No Signalling", "Type 90 / 99 ",
                                                   "DataID       "};

struct OptionRow {
  std::uint8_t bits;
  const char* text;
};
// The order here is the stepping order. Each option but the first has one bit of its own, so bits
// and position differ from the third row on: PTT 1st off hook is position 3 but bits 4.
constexpr std::array<OptionRow, 5> kOptions = {{{0, "No Option       "},
                                                {1, "Push Button     "},
                                                {2, "Hookswitch      "},
                                                {4, "PTT 1st off hook"},
                                                {8, "PTT each press  "}}};
// A position in kOptions, not a bit value, although both happen to be 1 for this row.
constexpr int kPushButton = 1;

constexpr int kTypeRow = 10;
constexpr int kOptionRow = 12;
constexpr int kValueCol = 46;
// Indexed by form field: 0 is the type, 1 the option.
constexpr std::array<int, 2> kModeFieldRow = {kTypeRow, kOptionRow};
constexpr std::array<int, 2> kModeFieldWidth = {13, 22};

void sig_draw_mode_options(MmRun& run) {
  Screen& s = run.scr;
  scr_open(s, kModeWindow, s.colours.popup);
  scr_put_string(s, 8, 32, " Mode Signalling Options ");
  scr_put_string(s, 10, 22, "Mode Signalling Type :                         ");
  scr_put_string(s, 12, 22, "Initiate Tone / Code By                        ");
  scr_park_cursor(s);
}

// A type these screens never write (3) shows no text and steps as none.
void show_type(MmRun& run, int type) {
  // The type comes from two bits and can be 3, one past the end of the texts; this test keeps the
  // index inside the array.
  if (type < static_cast<int>(kTypeTexts.size()))
    scr_print_at(run.scr, kTypeRow, kValueCol, kTypeTexts[type]);
}

}  // namespace

// The inverse of the Tone 1 Duration store: 50 gives 500 ms, while 153 has bit 7 set and gives 25
// * 100 = 2500 ms.
int sig_duration_first_ms(std::uint8_t v) {
  return (v & 0x7F) * ((v & 0x80) ? 100 : 10);
}

void sig_edit_global_defaults(MmRun& run) {
  Screen& s = run.scr;
  scr_put_string(s, PROMPT_ROW, 0, "  Specify Options common to all Modes    ");
  scr_park_cursor(s);
  sig_draw_global_defaults(run);
  for (const GlobalField& f : kGlobalFields)
    scr_print_at(run.scr, f.row, f.col, f.shown(run.img, false));
  editor::form_run(s, {
                          .fields = kGlobalCount,
                          .place =
                              [](int field) {
                                const GlobalField& f = kGlobalFields[field];
                                return editor::FormPlace{f.row, f.col, f.width};
                              },
                          .on_key =
                              [&](int field, KeyCode key) {
                                switch (key) {
                                  case KEY_DOWN: return editor::FormMove::Next;
                                  case KEY_UP: return editor::FormMove::Previous;
                                  case KEY_ENTER: {
                                    const GlobalField& f = kGlobalFields[field];
                                    // The entry is converted within this one call; store keeps
                                    // only the register, not the typed text.
                                    f.store(run.img,
                                            sig_read_entry(run, f.row, f.col, f.entry_length));
                                    // Painted from the register rather than from the entry, so the
                                    // user sees what was really stored.
                                    scr_print_at(run.scr, f.row, f.col, f.shown(run.img, true));
                                    return editor::FormMove::Stay;
                                  }
                                  default: return editor::FormMove::Stay;
                                }
                              },
                      });
  scr_close(s, kGlobalWindow);
}

bool sig_confirm_erase(MmRun& run) {
  // Uses a different slot from the mode window, because the warning opens while that window is
  // still on the screen.
  constexpr Window kWarning{WindowKind::Shadowed, {15, 62, 8, 17}, SLOT_POPUP};
  Screen& s = run.scr;
  scr_open(s, kWarning, ATTR_ALERT);
  scr_beep(s);
  scr_put_string(s, 8, 34, " WARNING ");
  scr_put_string(s, 10, 17, "  ALL TONE OR DATAID PROGRAMMING IN THIS  ");
  scr_put_string(s, 12, 17, "    MODE WILL BE ERASED IF YOU CONTINUE   ");
  scr_put_string(s, 15, 17, "PRESS Y to Continue, any other key Aborts ");
  scr_park_cursor(s);
  // One key decides, and anything but Y in either case counts as a refusal. The warning is closed
  // before the answer is returned, so the caller continues on its own window.
  KeyCode key = key_code(scr_get_key(s));
  scr_close(s, kWarning);
  return key == 'Y' || key == 'y';
}

void sig_clear_mode_tones(MmRun& run) {
  int first = sig_tone_slot(run, 1).group;
  // A group covers 8 channels in 16 bytes, two bytes to a channel. A mode of 16 channels has 2
  // groups, so with first = 2 the loop zeroes bytes 32 to 63; a mode of 32 channels clears 64
  // bytes.
  int groups = sig_channels_per_mode(run) / 8;
  for (int i = 16 * first; i < 16 * (first + groups); ++i) run.img.tone_data[i] = 0;
}

void sig_edit_mode_options(MmRun& run) {
  Screen& s = run.scr;
  // A reference into the image: each step below changes the stored mode at once, and leaving the
  // form undoes nothing.
  std::uint8_t& mode_byte = run.img.mode_control1[run.current_mode];
  scr_put_string(s, PROMPT_ROW, 0, "  Signalling options used in this mode   ");
  scr_park_cursor(s);
  sig_draw_mode_options(run);

  int type = (mode_byte & kTypeMask) >> kTypeShift;
  show_type(run, type);
  // Bits that name no option show no text and step as No Option.
  int position = 0;
  // Finds where stepping starts. The painting loop below is separate because an unlisted pattern
  // starts at position 0 but must not be shown as No Option.
  for (int i = 0; i < static_cast<int>(kOptions.size()); ++i) {
    if (kOptions[i].bits == (mode_byte & kOptionMask)) position = i;
  }
  for (const OptionRow& o : kOptions) {
    if (o.bits == (mode_byte & kOptionMask)) scr_print_at(run.scr, kOptionRow, kValueCol, o.text);
  }

  // Two fields, the type and the option: Up and Down switch between them.
  editor::form_run(
      s,
      {
          .fields = 2,
          .place =
              [](int field) {
                return editor::FormPlace{kModeFieldRow[field], kValueCol, kModeFieldWidth[field]};
              },
          .on_key =
              [&](int field, KeyCode key) {
                switch (key) {
                  case KEY_UP: return editor::FormMove::Previous;
                  case KEY_DOWN: return editor::FormMove::Next;
                  case KEY_TAB:
                  case KEY_PGUP:
                  case KEY_PGDN:
                    if (field == 0) {
                      // Asked at every step of the type, even if the mode holds no tones. A
                      // refusal leaves the type, the tones and the screen text as they were.
                      if (!sig_confirm_erase(run)) break;
                      // Runs 0, 1, 2 and back to 0. A stored 3 steps to (3 + 1) % 3 = 1, just as 0
                      // does.
                      type = (type + 1) % static_cast<int>(kTypeTexts.size());
                      mode_byte &= static_cast<std::uint8_t>(~kTypeMask);
                      // Tone data entered under one type is not carried over to the next, so it is
                      // zeroed along with the change.
                      sig_clear_mode_tones(run);
                      mode_byte |= static_cast<std::uint8_t>(type << kTypeShift);
                      show_type(run, type);
                    } else {
                      position = (position + 1) % static_cast<int>(kOptions.size());
                      // Clears the old option first, as the new bits are only ORed in; otherwise
                      // two options could be set together.
                      mode_byte &= static_cast<std::uint8_t>(~kOptionMask);
                      // A mode with a home channel cannot start its tone by push button.
                      int shown =
                          (position == kPushButton && (mode_byte & kHomeChannelBit)) ? 0 : position;
                      // With a home channel, position 1 stores and shows No Option, but position
                      // itself stays 1. The next key therefore reaches Hookswitch; resetting
                      // position to 0 would keep the user from ever getting past push button.
                      mode_byte |= kOptions[shown].bits;
                      scr_print_at(run.scr, kOptionRow, kValueCol, kOptions[shown].text);
                    }
                    break;
                  default: break;
                }
                return editor::FormMove::Stay;
              },
      });
  scr_close(s, kModeWindow);

  // Read again from the image, so it reflects the steps just made. The follow-up screen opens even
  // when the type was not changed; types 0 and 3 return directly to the caller.
  switch ((mode_byte & kTypeMask) >> kTypeShift) {
    case 1: sig_edit_tone9099(run); break;
    case 2: sig_edit_dataid(run); break;
    default: break;
  }
}

}  // namespace multimode
