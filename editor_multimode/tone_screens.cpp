// The two per-mode signalling screens: Type 90/99 Tones and DATAID
// Signalling Codes.
#include "editor_multimode/tone_screens.h"

#include <array>
#include <cstdint>

#include "editor_common/form.h"
#include "editor_multimode/dataid_fields.h"
#include "editor_multimode/tone_entry.h"

namespace multimode {

using namespace screen;

// ---------------------------------------------------------------------------
// Type 90/99 Tones

namespace {

// The place lambda, the display and the entry reader share these coordinates, while
// sig_draw_tone9099 draws the captions at literal positions, so moving the row or a column means
// changing both.
constexpr int kToneRow = 10;
constexpr std::array<int, 2> kToneCol = {41, 59};  // tone 1, tone 2
constexpr int kToneWidth = 6;
// One more than the field width because Enter counts toward the entry: six characters and Enter
// fill it. A seventh character in place of Enter ends the entry as well.
constexpr int kToneEntryLength = 7;

// Decodes the two stored bytes, divider first and range second, so the screen shows what the image
// holds and not what was typed. The format pads to kToneWidth, so a short value such as "  88.5"
// overwrites all six columns of a longer one.
std::string tone_text(const MmRun& run, int channel, int tone) {
  int at = sig_tone_index(run, channel, tone);
  return strprintf(
      "%6.1f", static_cast<double>(sig_tone_hz(run.img.tone_data[at], run.img.tone_data[at + 1])));
}

constexpr Window kToneWindow{WindowKind::Shadowed, {20, 71, 8, 12}, SLOT_SCREEN};

// Draws only the frame and captions. The values come from show_tone_channel, which has to run
// afterwards because it prints into this window.
void sig_draw_tone9099(MmRun& run) {
  scr_open(run.scr, kToneWindow, run.scr.colours.popup);
  scr_put_string(run.scr, 8, 34, " Type 90 / 99 Tones ");
  scr_put_string(run.scr, 10, 22, "Channel     Tone 1        Hz  Tone 2        Hz ");
  scr_park_cursor(run.scr);
}

// Reprints the channel number and both tones together, since a change of channel makes all three
// stale.
void show_tone_channel(MmRun& run, int channel) {
  scr_print_at(run.scr, kToneRow, 30, strprintf("%2d", channel));
  scr_print_at(run.scr, kToneRow, kToneCol[0], tone_text(run, channel, 1));
  scr_print_at(run.scr, kToneRow, kToneCol[1], tone_text(run, channel, 2));
}

}  // namespace

// Edits the tones of current_mode in place: each entry goes into tone_data as soon as it is read,
// so there is no later step that saves or drops the changes. The channel shown is a local captured
// by reference in the key handler, and every visit starts at channel 1.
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
                                    // Up counts upwards and wraps, so with 16 channels 15 goes to
                                    // 16 and 16 goes to 1. The channel thus stays within 1 to
                                    // last, which sig_tone_index relies on.
                                    channel = channel == last ? 1 : channel + 1;
                                    show_tone_channel(run, channel);
                                    break;
                                  case KEY_DOWN:
                                  case KEY_PGDN:
                                    channel = channel == 1 ? last : channel - 1;
                                    show_tone_channel(run, channel);
                                    break;
                                  case KEY_TAB:
                                  case KEY_LEFT:
                                  case KEY_RIGHT: return editor::FormMove::Next;
                                  case KEY_ENTER: {
                                    // The reader returns Enter or Escape as part of the text, and
                                    // the conversion stops there. Pressing either at once leaves
                                    // no digits, so the code for 0 Hz is stored and the old tone
                                    // is replaced.
                                    std::string entry = sig_read_entry(
                                        run, kToneRow, kToneCol[field], kToneEntryLength);
                                    unsigned code = sig_entry_tone_code(entry);
                                    // Fields count from 0 and tones from 1, so field 1 addresses
                                    // tone 2, which lies 100H beyond the tone-1 slot.
                                    int at = sig_tone_index(run, channel, field + 1);
                                    // The low byte goes first, the order tone_text reads back: a
                                    // code of 0312H is stored as 12H, then 03H.
                                    run.img.tone_data[at] = static_cast<std::uint8_t>(code & 0xFF);
                                    run.img.tone_data[at + 1] =
                                        static_cast<std::uint8_t>(code >> 8);
                                    // Printing the decoded code shows the tone as the codec
                                    // represents it, which can differ from the typed digits.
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
// Each message takes three bytes, so the P.T.T. message fills offsets 0-2 and the emergency
// message 3-5.
constexpr int kEmergencyMessage = 3;
// Four bytes, offsets 6-9, one bit for each of up to 32 channels.
constexpr int kPttChannelMap = 6;
constexpr int kRepeatCount = 10;
constexpr int kRepeatInterval = 11;

constexpr int kChannelRow = 20;
constexpr int kChannelCol = 31;
constexpr int kEnabledCol = 47;

// One field of the screen: a DataIdMessage field (message offset and field)
// or a whole byte of the block (message offset -1, byte offset).
struct DataIdFieldRow {
  // entry_length is the width plus one to leave room for Enter. The trailing blank in each format
  // then clears that extra column when the value is shown again.
  int row, col, width, entry_length, limit;
  const char* format;
  int message;  // block offset of the message, or -1 for a byte field
  DataIdField field = DataIdField::Id;
  int byte = 0;  // block offset of a byte field
};

// The index in this table is the form's field number, so the order here is the order in which the
// cursor keys walk the fields. Each limit is the largest value its bits can hold, such as 2047 for
// the 11-bit ID.
constexpr DataIdFieldRow kDataIdFields[] = {
    {.row = 12,
     .col = 21,
     .width = 4,
     .entry_length = 5,
     .limit = 2047,
     .format = "%4d ",
     .message = kEmergencyMessage,
     .field = DataIdField::Id},
    {.row = 12,
     .col = 31,
     .width = 1,
     .entry_length = 2,
     .limit = 3,
     .format = "%1d ",
     .message = kEmergencyMessage,
     .field = DataIdField::Tag},
    {.row = 12,
     .col = 41,
     .width = 2,
     .entry_length = 3,
     .limit = 15,
     .format = "%2d ",
     .message = kEmergencyMessage,
     .field = DataIdField::Status},
    {.row = 12,
     .col = 53,
     .width = 2,
     .entry_length = 3,
     .limit = 15,
     .format = "%2d ",
     .message = kEmergencyMessage,
     .field = DataIdField::Message},
    {.row = 14,
     .col = 25,
     .width = 3,
     .entry_length = 4,
     .limit = 255,
     .format = "%3d ",
     .message = -1,
     .byte = kRepeatCount},
    {.row = 14,
     .col = 44,
     .width = 3,
     .entry_length = 4,
     .limit = 255,
     .format = "%3d ",
     .message = -1,
     .byte = kRepeatInterval},
    {.row = 18,
     .col = 21,
     .width = 4,
     .entry_length = 5,
     .limit = 2047,
     .format = "%4d ",
     .message = kPttMessage,
     .field = DataIdField::Id},
    {.row = 18,
     .col = 31,
     .width = 1,
     .entry_length = 2,
     .limit = 3,
     .format = "%1d ",
     .message = kPttMessage,
     .field = DataIdField::Tag},
    {.row = 18,
     .col = 41,
     .width = 2,
     .entry_length = 3,
     .limit = 15,
     .format = "%2d ",
     .message = kPttMessage,
     .field = DataIdField::Status},
    {.row = 18,
     .col = 53,
     .width = 2,
     .entry_length = 3,
     .limit = 15,
     .format = "%2d ",
     .message = kPttMessage,
     .field = DataIdField::Message},
};
constexpr int kEntryFields = static_cast<int>(std::size(kDataIdFields));
// The Enabled cell takes the index just past the table, so adding a row moves it along without
// further changes.
constexpr int kFieldCount = kEntryFields + 1;  // and the Enabled cell of the channel
constexpr int kEnabledWidth = 3;

// State of one visit to the screen. block points into the image, so field edits take effect at
// once, while map is a working copy of the channel bits that reaches the block only through
// write_map.
struct DataIdScreen {
  MmRun& run;
  std::uint8_t* block;
  std::uint32_t map = 0;
  int channel = 1;

  int value_of(const DataIdFieldRow& f) const {
    return f.message < 0 ? block[f.byte] : dataid_read_field(block + f.message, f.field);
  }

  void show_field(int i) {
    const DataIdFieldRow& f = kDataIdFields[i];
    scr_print_at(run.scr, f.row, f.col, strprintf(f.format, value_of(f)));
  }

  // The channel counts from 1 and the bits from 0, hence the shift by channel - 1. " No" is padded
  // to three characters so that it fully covers "Yes".
  void show_channel() {
    scr_print_at(run.scr, kChannelRow, kChannelCol, strprintf("%2d", channel));
    scr_print_at(run.scr, kChannelRow, kEnabledCol, (map >> (channel - 1)) & 1 ? "Yes" : " No");
  }

  // Stores the low byte first, the order in which sig_edit_dataid loads it: channel 20 is bit 19,
  // which lands in bit 3 of the byte at offset 8.
  void write_map() {
    for (int k = 0; k < 4; ++k)
      block[kPttChannelMap + k] = static_cast<std::uint8_t>(map >> (8 * k));
  }

  // Fields 0-9 take an entry; field 10, the Enabled cell, takes none.
  void enter(int field) {
    if (field == kEntryFields) return;
    const DataIdFieldRow& f = kDataIdFields[field];
    // An entry without a number gives 0, and so does a negative one, so only the upper bound needs
    // a check below.
    long t = sig_entry_integer(sig_read_entry(run, f.row, f.col, f.entry_length));
    // Clamping has to come before storing, which keeps low bits only: 300 typed for the repeat
    // count becomes 255, where masking alone would give 44.
    if (t > f.limit) t = f.limit;
    if (f.message < 0) {
      block[f.byte] = static_cast<std::uint8_t>(t & 0xFF);
    } else {
      dataid_write_field(block + f.message, f.field, t);
    }
    show_field(field);
  }
};

constexpr Window kDataIdWindow{WindowKind::Shadowed, {15, 58, 8, 22}, SLOT_SCREEN};

// Gives the form the position of a field, treating the Enabled cell apart because it has no row in
// kDataIdFields.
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

// Loads the channel map, shows all the fields and then lets the form drive the edits. The map has
// to be complete before show_channel, which takes Yes or No from it.
void sig_edit_dataid(MmRun& run) {
  Screen& s = run.scr;
  // The DataIdBlock fills the mode's first tone-1 group, which channel 1's
  // tone-1 slot starts.
  DataIdScreen d{run, &run.img.tone_data[sig_tone_index(run, 1, 1)]};
  sig_draw_dataid(run);
  // All four bytes are read even with 16 channels, so the bits above channel 16 come back
  // unchanged when write_map stores the map.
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
                                    // Paging changes only which channel's bit is shown. The
                                    // message and repeat fields belong to the whole mode and need
                                    // no redraw.
                                    d.channel = d.channel == last ? 1 : d.channel + 1;
                                    d.show_channel();
                                    break;
                                  case KEY_PGDN:
                                    d.channel = d.channel == 1 ? last : d.channel - 1;
                                    d.show_channel();
                                    break;
                                  case KEY_TAB:
                                    // Tab flips the bit of the channel shown, whichever field the
                                    // cursor is on. The map is written back at once, so paging on
                                    // or leaving loses nothing.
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
