// The common row record (Vesta S Wideband, Trekr, Vesta SX; with the
// 800 MHz word also Trekr 800 MHz):
//   nibble 0   receive flags: bit 0 receive tone-code bit 8, bits 1-2 the
//              receive RangeCode, bit 3 the receive tone is DCG;
//   nibble 1   the step code;
//   2-5        the receive word, gap form; bit 2 of nibble 5 (word bit 6)
//              set: STE off;
//   6-7        the receive tone code, bits 7-0;
//   nibble 8   transmit flags, as nibble 0;
//   nibble 9   bits 0-2 the CCT code, bit 3 the transmit extension;
//   10-13      the transmit word; bit 2 of nibble 13 set: the transmit
//              CTCSS tone takes the half step;
//   14-15      the transmit tone code, bits 7-0.
#pragma once

#include "personality/record_layout.h"

namespace personality {

extern const RecordLayout kCommonRecord;

// What the 800 MHz form keeps of the common record: its record as the
// common layout packs it (the 800 MHz word module then puts its own word
// bits in), its tones and STE letter, and its STE reader.
[[nodiscard]] ChannelRecord common_encode(const Codec& c, const ChannelFields& f,
                                          const StepEntry& step);
void common_decode_tones(const ChannelRecord& rec, DecodedChannel& ch);
[[nodiscard]] std::uint16_t common_read_ste(bool ste_y, std::uint16_t& kind);

}  // namespace personality
