// What the signalling screens share: where a channel's tones live in
// ToneData, the entry reader, and the conversions of what was typed into a
// count or a Type 90/99 tone code.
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

}  // namespace multimode
