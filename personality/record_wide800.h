// The 800 MHz wide word (Trekr 800 MHz): the common row record with the
// synthesizer number N kept as the word itself, without the gap, so that
// bit 6 of each number is a word bit that a flag holds instead:
//   nibble 1   the step code, plus 4 when receive N has bit 6 set;
//   nibble 5   receive word bits 7-4 without bit 6; bit 2 set: STE off;
//   nibble 9   bits 0-1 the CCT code, bit 2 transmit N bit 6, bit 3
//              transmit N bit 16 (transmit N reaches 17 bits);
//   nibble 13  transmit word bits 7-4 without bit 6; bit 2 always 0.
// A frequency is stored as N = (f >> 1) / 625 and must be a multiple of
// 6.25 kHz; there are no StepFlags.
#pragma once

#include "personality/record_layout.h"

namespace personality {

extern const RecordLayout kWide800Record;

}  // namespace personality
