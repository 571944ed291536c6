// The Vesta S flag-nibble record (Vesta S), where it differs from the
// common row record:
//   nibble 0   the flag nibble: bit 3 the receive tone is DCG, bit 2 the
//              transmit tone is DCG, bit 1 STE off, bit 0 always 0;
//   nibble 5   receive word bits 7-4 only;
//   6-7        the receive tone byte: a CtcssTableCode (118.8 Hz as 01H)
//              or a DcgIndex, high nibble in 6;
//   nibble 8   the CCT code;
//   nibble 9   8 when transmit N has bit 15 set, else 0;
//   nibble 13  transmit word bits 7-4 only;
//   14-15      the transmit tone byte, as 6-7.
// A CTCSS table code is read back as the tone's list position with its
// nibbles swapped (nibble 7 high); a DCG index as stored.
//
// The two halves of a Halcyon bank channel, receive then transmit, are such
// a record; the bank form of the model says where they differ: whether bit
// 1 marks STE on, which DCG tables the tones use and whether the transmit
// extension needs a nibble of exactly 8.
#pragma once

#include "personality/record_layout.h"

namespace personality {

// One record per row (the Vesta S editors).
extern const RecordLayout kVestaSRecord;
// The halves of the Halcyon banks: the same record, shown in single precision.
extern const RecordLayout kBankHalves;

}  // namespace personality
