// The signalling screens behind the "T" command: their shared pieces (tone
// slots, the entry reader and its conversions, the DATA-ID message fields)
// and the per-mode screens that Mode Signalling Options opens on leaving.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor_multimode/context.h"

namespace multimode {

// Where a channel's tones live in ToneData: the group (0-15) and the byte
// offset in the group (0, 2, ..., 14).  The tone-1 slot is at 400H + 16 x
// group + offset, the tone-2 slot 100H further on.
struct ToneSlot {
  int group;
  int offset;
};

// Channels per mode: 32 with the 32-channel bit of RadioFlags, else 16.
int sig_channels_per_mode(const MmRun& run);

// Slot of channel (1-16, or 1-32 in the 32-channel layout) of current_mode.
ToneSlot sig_tone_slot(const MmRun& run, int channel);

// Index into ToneData of a channel's slot: tone 1 or tone 2.
int sig_tone_index(const MmRun& run, int channel, int tone);

// Zeroes the tone-1 groups of current_mode (the DataIdBlock of a DATA-ID
// mode with them); the tone-2 area is not touched.
void sig_clear_mode_tones(MmRun& run);

// Reads an entry at (row, col): length blanks, then echoed characters up to
// length, Enter or Escape (which are kept and count toward length).  An
// extended key gives two characters, 0 and its scan code.
std::string sig_read_entry(MmRun& run, int row, int col, int length);

// Decimal integer conversion of an entry: leading blanks, optional sign,
// digits up to the first non-digit; 0 without a leading number.  A negative
// value is clamped to 0, since every field keeps only low bits of what it
// stores and a negative count would land far above the field's bounds.
long sig_entry_integer(std::string_view text);

// Tone conversion of an entry: the decimal real the text starts with (sign,
// digits, point, exponent; no hex, infinity or NaN forms), encoded as a
// Type 90/99 code.  A value that is not finite or lies outside the codec's
// ranges gives 0, no tone.
unsigned sig_entry_tone_code(std::string_view text);

// The tone in Hz of a code held as its divider and range bytes.
float sig_tone_hz(std::uint8_t divider, std::uint8_t range);

// DurationFirst in milliseconds.
int sig_duration_first_ms(std::uint8_t duration_first);

// The erase warning: true only for "Y" or "y".
bool sig_confirm_erase(MmRun& run);

// The per-mode screens of a Type 90/99 mode and of a DATA-ID mode.
void sig_edit_tone9099(MmRun& run);
void sig_edit_dataid(MmRun& run);

// The fields of a DataIdMessage (3 bytes, high bits of each field first).
enum class DataIdField { Id, Tag, Status, Message };
int dataid_read_field(const std::uint8_t* message, DataIdField field);
// Writes the low bits of value into the field, leaving every other bit as
// it was (the Message also zeroes the three spare bits).
void dataid_write_field(std::uint8_t* message, DataIdField field, long value);

}  // namespace multimode
