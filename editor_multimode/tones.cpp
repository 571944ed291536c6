// The shared pieces of the signalling screens (tone slots, the entry reader
// and its conversions, the DATA-ID message fields) and the two per-mode
// screens: Type 90/99 Tones and DATAID Signalling Codes.
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

#include "editor_common/form.h"
#include "editor_multimode/signalling.h"
#include "personality/tone9099.h"

namespace multimode {

using namespace screen;

namespace {

// In bytes: 16 groups of 16 bytes, each group holding eight channels at two bytes per tone.
constexpr int kToneAreaSize = 0x100;  // the tone-2 area follows the tone-1 area
constexpr int kGroupSize = 16;

// Compares against the six blanks directly, so the result doesn't depend on the locale, and a char
// with a negative value simply fails the test.
bool is_c_space(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

bool is_digit(char ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

int sig_channels_per_mode(const MmRun& run) {
  return run.img.channels_per_mode();
}

// Each mode owns a run of consecutive groups, two with 16 channels and four with 32. With 16
// channels, channel 10 of mode 3 gives group 2 * 3 + 9 / 8 = 7 and offset 2 * (9 % 8) = 2. The
// channel must be at least 1, as it is reduced by one first.
ToneSlot sig_tone_slot(const MmRun& run, int channel) {
  int groups_per_mode = sig_channels_per_mode(run) / 8;
  return {groups_per_mode * run.current_mode + (channel - 1) / 8, 2 * ((channel - 1) % 8)};
}

// For group 7 and offset 2, tone 1 is at 16 * 7 + 2 = 114 and tone 2 at 370. The result indexes
// the divider byte, and the range byte follows it. Any tone other than 2 is taken as tone 1.
int sig_tone_index(const MmRun& run, int channel, int tone) {
  ToneSlot slot = sig_tone_slot(run, channel);
  return (tone == 2 ? kToneAreaSize : 0) + kGroupSize * slot.group + slot.offset;
}

// Blanks the field, then collects keys until Enter, Escape or the full length. Callers pass one
// more than the visible width, so a full-width value still leaves room for Enter. Escape doesn't
// cancel: the text typed before it is returned and converted like any other.
std::string sig_read_entry(MmRun& run, int row, int col, int length) {
  scr_print_at(run.scr, row, col, std::string(static_cast<std::size_t>(length), ' '));
  scr_set_cursor(run.scr, row, col);
  std::string text;
  while (static_cast<int>(text.size()) < length) {
    int ch = run.pc.console_getche();
    text.push_back(static_cast<char>(ch));
    // An extended key arrives as two reads. When its 0 takes the last place, as after one digit in
    // a two-character Tag entry, the loop would end between the two halves.
    if (ch == 0 && static_cast<int>(text.size()) == length) {
      // The scan-code half of this extended key would otherwise be the
      // first character of the next entry.
      (void)run.pc.console_getche();
      break;
    }
    if (ch == KEY_ESC) {
      // The echo of Escape is a control glyph; a blank reads better in a
      // field that is about to show its new value.
      scr_print(run.scr, "\b ");
    }
    // Tested after the key has been stored, so the ending key is part of the result. The
    // conversions stop at it because it is not a digit.
    if (ch == KEY_ENTER || ch == KEY_ESC) break;
  }
  return text;
}

// Takes the leading number and ignores the rest: "12" followed by Enter gives 12, "7x" gives 7,
// and an empty text gives 0. Callers apply their own upper limit.
long sig_entry_integer(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_c_space(text[i])) ++i;
  bool negative = false;
  // Either sign is consumed, but only a minus sets the flag.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT_MAX) value = INT_MAX;  // a 32-bit conversion saturates
  }
  return negative ? 0 : value;
}

// Rebuilds the entry in a form std::from_chars accepts, since that function takes neither leading
// blanks nor a plus sign. "103.5" becomes "103.50", ".5" becomes "0.50" and "1e2" becomes "1.0e2",
// which is 100 Hz. Text after the number is ignored.
unsigned sig_entry_tone_code(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_c_space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // The decimal form alone, rebuilt as digits.digits[e[-]digits] for a
  // conversion that no locale changes.  Entries are a few characters, so
  // the buffer never fills; a text that would fill it is no tone.
  std::array<char, 64> number{};
  std::size_t n = 0;
  bool full = false;
  auto put = [&](char ch) {
    if (n < number.size())
      number[n++] = ch;
    else
      full = true;
  };
  // Counts digits on both sides of the point, so ".5" is a number while a lone "." is not.
  std::size_t digits = 0;
  for (; i < text.size() && is_digit(text[i]); ++i, ++digits) put(text[i]);
  // Supplies the integer part when the entry starts with the point.
  if (digits == 0) put('0');
  put('.');
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && is_digit(text[i]); ++i, ++digits) put(text[i]);
  }
  // Guarantees a digit after the point for entries such as "88" or "88.", and changes no value
  // because it is the last decimal place.
  put('0');
  if (digits == 0) return personality::tone9099_encode(0.0f);
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    // j looks ahead so that an "e" without digits after it is left out: "12e" is read as 12.
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent_negative = text[j++] == '-';
    if (j < text.size() && is_digit(text[j])) {
      put('e');
      if (exponent_negative) put('-');
      for (; j < text.size() && is_digit(text[j]); ++j) put(text[j]);
    }
  }
  if (full) return 0;
  double hz = 0.0;
  auto result = std::from_chars(number.data(), number.data() + n, hz);
  // Far outside every tone range, and beyond what a float holds: no tone.
  constexpr double kBeyondEveryRange = 1.0e6;
  // The error code also covers an exponent too large or too small for a double. The bound is
  // checked before the cast to float below.
  if (result.ec != std::errc() || !std::isfinite(hz) || hz > kBeyondEveryRange) return 0;
  // The sign never went into the buffer, so it is applied here: a negative entry is encoded as 0
  // Hz.
  if (negative) hz = 0.0;
  return personality::tone9099_encode(static_cast<float>(hz));
}

// Joins the bytes in the order the tone screen splits them, range high and divider low: range 2
// and divider 5 give code 517.
float sig_tone_hz(std::uint8_t divider, std::uint8_t range) {
  return personality::tone9099_decode(static_cast<unsigned>(range) * 256u + divider);
}

// Unpacks a field from the three bytes of a message. The ID is m[0] and the top three bits of
// m[1], the tag the next two bits, the status the low three bits of m[1] and the top bit of m[2],
// and the message number bits 3-6 of m[2].
int dataid_read_field(const std::uint8_t* m, DataIdField field) {
  switch (field) {
    case DataIdField::Id: return m[0] * 8 + (m[1] >> 5);
    case DataIdField::Tag: return (m[1] >> 3) & 3;
    case DataIdField::Status: return (m[1] & 7) * 2 + (m[2] >> 7);
    case DataIdField::Message: return (m[2] >> 3) & 15;
  }
  return 0;
}

// The inverse of dataid_read_field, keeping the neighbouring fields that share a byte. Only the
// bits that fit are stored for every field, so callers limit t first.
void dataid_write_field(std::uint8_t* m, DataIdField field, long t) {
  auto byte = [](long v) { return static_cast<std::uint8_t>(v & 0xFF); };
  switch (field) {
    case DataIdField::Id:
      // An ID of 1234 puts 154 in m[0] and 2 in the top three bits of m[1], and reads back as 154
      // * 8 + 2. The mask 1FH keeps the tag and the upper status bits.
      m[0] = byte(t >> 3);
      m[1] = byte((m[1] & 0x1F) + (t & 7) * 32);
      break;
    case DataIdField::Tag: m[1] = byte((m[1] & 0xE7) + (t & 3) * 8); break;
    case DataIdField::Status:
      // The status straddles two bytes: 13 puts 6 in the low bits of m[1] and 1 in the top bit of
      // m[2], and reads back as 6 * 2 + 1.
      m[1] = byte((m[1] & 0xF8) + ((t >> 1) & 7));
      m[2] = byte((m[2] & 0x7F) + (t & 1) * 128);
      break;
    case DataIdField::Message: m[2] = byte((m[2] & 0x80) + (t & 15) * 8); break;
  }
}

// ---------------------------------------------------------------------------
// Type 90/99 Tones

namespace {

constexpr int kToneRow = 10;
constexpr std::array<int, 2> kToneCol = {41, 59};  // tone 1, tone 2
constexpr int kToneWidth = 6;
constexpr int kToneEntryLength = 7;

// Reads the slot afresh on each call, so it shows a new tone only once both of its bytes have been
// stored.
std::string tone_text(const MmRun& run, int channel, int tone) {
  int at = sig_tone_index(run, channel, tone);
  return strprintf(
      "%6.1f", static_cast<double>(sig_tone_hz(run.img.tone_data[at], run.img.tone_data[at + 1])));
}

constexpr Window kToneWindow{WindowKind::Shadowed, {20, 71, 8, 12}, SLOT_SCREEN};

void sig_draw_tone9099(MmRun& run) {
  scr_open(run.scr, kToneWindow, run.scr.colours.popup);
  scr_put_string(run.scr, 8, 34, " Type 90 / 99 Tones ");
  scr_put_string(run.scr, 10, 22, "Channel     Tone 1        Hz  Tone 2        Hz ");
  scr_park_cursor(run.scr);
}

// Must follow sig_draw_tone9099, which opens the window these values are printed into.
void show_tone_channel(MmRun& run, int channel) {
  scr_print_at(run.scr, kToneRow, 30, strprintf("%2d", channel));
  scr_print_at(run.scr, kToneRow, kToneCol[0], tone_text(run, channel, 1));
  scr_print_at(run.scr, kToneRow, kToneCol[1], tone_text(run, channel, 2));
}

}  // namespace

// Runs the tone form for current_mode. Channel keys reload the display, Enter converts and stores
// one tone straight into the image, and the window closes when form_run returns.
void sig_edit_tone9099(MmRun& run) {
  Screen& s = run.scr;
  scr_put_string(s, PROMPT_ROW, 0, "  Use Cursor to Select to to edit        ");
  scr_park_cursor(s);
  sig_draw_tone9099(run);
  const int last = sig_channels_per_mode(run);
  int channel = 1;
  show_tone_channel(run, channel);
  scr_park_cursor(s);
  // Two fields, tone 1 and tone 2: Tab, Left and Right switch between them.
  editor::form_run(s, {
                          .fields = 2,
                          .place =
                              [](int field) {
                                return editor::FormPlace{kToneRow, kToneCol[field], kToneWidth};
                              },
                          .on_key =
                              [&](int field, KeyCode key) {
                                switch (key) {
                                  case KEY_UP:
                                  case KEY_PGUP:
                                    channel = channel == last ? 1 : channel + 1;
                                    show_tone_channel(run, channel);
                                    break;
                                  case KEY_DOWN:
                                  case KEY_PGDN:
                                    // The mirror of the step above: channel 1 goes to the last
                                    // channel, 16 or 32 by the layout.
                                    channel = channel == 1 ? last : channel - 1;
                                    show_tone_channel(run, channel);
                                    break;
                                  case KEY_TAB:
                                  case KEY_LEFT:
                                  case KEY_RIGHT: return editor::FormMove::Next;
                                  case KEY_ENTER: {
                                    // A non-number entry is stored too, as the code for 0 Hz, and
                                    // one beyond the conversion's bounds as code 0.
                                    std::string entry = sig_read_entry(
                                        run, kToneRow, kToneCol[field], kToneEntryLength);
                                    unsigned code = sig_entry_tone_code(entry);
                                    int at = sig_tone_index(run, channel, field + 1);
                                    // Both bytes are stored before the redisplay below, as
                                    // tone_text decodes them as a pair.
                                    run.img.tone_data[at] = static_cast<std::uint8_t>(code & 0xFF);
                                    run.img.tone_data[at + 1] =
                                        static_cast<std::uint8_t>(code >> 8);
                                    scr_print_at(run.scr, kToneRow, kToneCol[field],
                                                 tone_text(run, channel, field + 1));
                                    break;
                                  }
                                  default: break;
                                }
                                return editor::FormMove::Stay;
                              },
                      });
  scr_close(s, kToneWindow);
}

// ---------------------------------------------------------------------------
// DATAID Signalling Codes

namespace {

// Offsets in the DataIdBlock.
constexpr int kPttMessage = 0;
// The block is two three-byte messages, a four-byte channel map and two single bytes, 12 bytes in
// all, so it fits in one 16-byte group.
constexpr int kEmergencyMessage = 3;
constexpr int kPttChannelMap = 6;
constexpr int kRepeatCount = 10;
constexpr int kRepeatInterval = 11;

constexpr int kChannelRow = 20;
constexpr int kChannelCol = 31;
constexpr int kEnabledCol = 47;

// One field of the screen: a DataIdMessage field (message offset and field)
// or a whole byte of the block (message offset -1, byte offset).
struct DataIdFieldRow {
  // width is what the form is given for the field, while entry_length is one more to allow for
  // Enter.
  int row, col, width, entry_length, limit;
  const char* format;
  int message;  // block offset of the message, or -1 for a byte field
  DataIdField field;
  int byte;  // block offset of a byte field
};

// Rows with message -1 use only the byte offset, and their DataIdField value is never read. The
// other rows ignore the last number.
constexpr DataIdFieldRow kDataIdFields[] = {
    {12, 21, 4, 5, 2047, "%4d ", kEmergencyMessage, DataIdField::Id, 0},
    {12, 31, 1, 2, 3, "%1d ", kEmergencyMessage, DataIdField::Tag, 0},
    {12, 41, 2, 3, 15, "%2d ", kEmergencyMessage, DataIdField::Status, 0},
    {12, 53, 2, 3, 15, "%2d ", kEmergencyMessage, DataIdField::Message, 0},
    {14, 25, 3, 4, 255, "%3d ", -1, DataIdField::Id, kRepeatCount},
    {14, 44, 3, 4, 255, "%3d ", -1, DataIdField::Id, kRepeatInterval},
    {18, 21, 4, 5, 2047, "%4d ", kPttMessage, DataIdField::Id, 0},
    {18, 31, 1, 2, 3, "%1d ", kPttMessage, DataIdField::Tag, 0},
    {18, 41, 2, 3, 15, "%2d ", kPttMessage, DataIdField::Status, 0},
    {18, 53, 2, 3, 15, "%2d ", kPttMessage, DataIdField::Message, 0},
};
constexpr int kEntryFields = static_cast<int>(std::size(kDataIdFields));
constexpr int kFieldCount = kEntryFields + 1;  // and the Enabled cell of the channel
constexpr int kEnabledWidth = 3;

// Carries what the key handler changes between keys. block must point at the start of the mode's
// first tone-1 group, since every offset above is relative to it.
struct DataIdScreen {
  MmRun& run;
  std::uint8_t* block;
  std::uint32_t map = 0;
  int channel = 1;

  // The sign of message selects the source: a plain byte of the block, or bits unpacked from a
  // message.
  int value_of(const DataIdFieldRow& f) const {
    return f.message < 0 ? block[f.byte] : dataid_read_field(block + f.message, f.field);
  }

  void show_field(int i) {
    const DataIdFieldRow& f = kDataIdFields[i];
    scr_print_at(run.scr, f.row, f.col, strprintf(f.format, value_of(f)));
  }

  void show_channel() {
    scr_print_at(run.scr, kChannelRow, kChannelCol, strprintf("%2d", channel));
    scr_print_at(run.scr, kChannelRow, kEnabledCol, (map >> (channel - 1)) & 1 ? "Yes" : " No");
  }

  // Writes the whole map after each change, low byte first: channels 1-8 go to offset 6 and
  // channels 25-32 to offset 9.
  void write_map() {
    for (int k = 0; k < 4; ++k)
      block[kPttChannelMap + k] = static_cast<std::uint8_t>(map >> (8 * k));
  }

  // Fields 0-9 take an entry; field 10, the Enabled cell, takes none.
  void enter(int field) {
    if (field == kEntryFields) return;
    const DataIdFieldRow& f = kDataIdFields[field];
    long t = sig_entry_integer(sig_read_entry(run, f.row, f.col, f.entry_length));
    // 5000 typed as an ID is stored as 2047. Without this, dataid_write_field would keep only its
    // low 11 bits, 904.
    if (t > f.limit) t = f.limit;
    if (f.message < 0) {
      block[f.byte] = static_cast<std::uint8_t>(t & 0xFF);
    } else {
      dataid_write_field(block + f.message, f.field, t);
    }
    // Shows the value read back from the block, so a clamped entry appears as it was stored.
    show_field(field);
  }
};

constexpr Window kDataIdWindow{WindowKind::Shadowed, {15, 58, 8, 22}, SLOT_SCREEN};

// Field numbers below kEntryFields index the table, and the one after it is the Enabled cell.
editor::FormPlace dataid_place(int field) {
  if (field == kEntryFields) return {kChannelRow, kEnabledCol, kEnabledWidth};
  const DataIdFieldRow& f = kDataIdFields[field];
  return {f.row, f.col, f.width};
}

void sig_draw_dataid(MmRun& run) {
  Screen& s = run.scr;
  scr_open(s, kDataIdWindow, s.colours.popup);
  scr_put_string(s, 8, 25, " DATAID Signalling Codes ");
  scr_put_string(s, 10, 17, "      Emergency Message Parameters     ");
  scr_put_string(s, 12, 17, " ID       Tag    Status     Message    ");
  scr_put_string(s, 14, 17, " Repeat     Times Interval     seconds ");
  scr_put_string(s, 16, 17, "       P.T.T. Message Parameters       ");
  scr_put_string(s, 18, 17, " ID       Tag    Status     Message    ");
  scr_put_string(s, 20, 17, "      Channel         Enabled          ");
  scr_park_cursor(s);
}

}  // namespace

// Edits the DataIdBlock of current_mode directly in the image. Enter changes a field, Tab the bit
// of the channel shown, and the page keys choose that channel.
void sig_edit_dataid(MmRun& run) {
  Screen& s = run.scr;
  // Channel 1 selects the mode's first group: with 16 channels, mode 2 starts at group 4, index
  // 64.
  DataIdScreen d{run, &run.img.tone_data[kGroupSize * sig_tone_slot(run, 1).group]};
  sig_draw_dataid(run);
  // The cast to 32 bits comes before the shift, so a byte with its top bit set can move up by 24
  // without overflowing a signed int.
  for (int k = 0; k < 4; ++k)
    d.map |= static_cast<std::uint32_t>(d.block[kPttChannelMap + k]) << (8 * k);
  const int last = sig_channels_per_mode(run);
  for (int i = 0; i < kEntryFields; ++i) d.show_field(i);
  d.show_channel();
  scr_park_cursor(s);
  editor::form_run(s, {
                          .fields = kFieldCount,
                          .place = dataid_place,
                          .on_key =
                              [&](int field, KeyCode key) {
                                switch (key) {
                                  case KEY_RIGHT:
                                  case KEY_DOWN: return editor::FormMove::Next;
                                  case KEY_LEFT:
                                  case KEY_UP: return editor::FormMove::Previous;
                                  case KEY_PGUP:
                                    d.channel = d.channel == last ? 1 : d.channel + 1;
                                    d.show_channel();
                                    break;
                                  case KEY_PGDN:
                                    d.channel = d.channel == 1 ? last : d.channel - 1;
                                    d.show_channel();
                                    break;
                                  case KEY_TAB:
                                    // The shifted one is unsigned and 32 bits wide, so channel 32
                                    // can use bit 31.
                                    d.map ^= std::uint32_t{1} << (d.channel - 1);
                                    scr_print_at(run.scr, kChannelRow, kEnabledCol,
                                                 (d.map >> (d.channel - 1)) & 1 ? "Yes" : " No");
                                    d.write_map();
                                    break;
                                  case KEY_ENTER: d.enter(field); break;
                                  default: break;
                                }
                                return editor::FormMove::Stay;
                              },
                      });
  scr_close(s, kDataIdWindow);
}

}  // namespace multimode
