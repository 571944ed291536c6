// The record of the 128-channel Halcyon SX, where it differs from the other
// layouts: nibbles 0 and 8 are the legacy image's settings slots (0 in every
// record a commit writes); no tone is DCG and the STE is kept in the tone
// codes:
//   nibble 1   the step code;
//   6-7        the receive tone code, high nibble in 6: a CtcssTableCode
//              (118.8 Hz as 01H), plus 08H when the channel's STE is on;
//   nibble 9   bit 3 the transmit extension, bit 2 CCT on, bits 0-1 zero;
//   14-15      the transmit tone code, as 6-7.
// Read back, nibble 6 + 16 x nibble 7 is a byte whose bits 0-6 are the
// tone's position in the tone list and whose bit 7 is the STE flag.  The
// words keep no flag in bit 6, and a word nibble "F" in nibble 13 marks a
// missing transmit frequency.
#pragma once

#include "personality/model.h"
#include "personality/record_layout.h"

namespace personality {

extern const RecordLayout kLegacy128Record;

// The CCT cell: "Y" (or "3") sets the CCT bit of nibble 9, every other
// answer clears it; the decoder shows the letter of that bit.
extern const CctForm kCct128;

}  // namespace personality
