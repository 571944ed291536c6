// The channel record as every record layout keeps it: 16 nibbles, the step
// code in nibble 1, the receive synthesizer word in nibbles 2-5 and the
// transmit word in nibbles 10-13, each as bits 11-8, 15-12, 3-0 and 7-4 of
// the word, the receive tone byte in nibbles 6-7 and the transmit tone byte
// in nibbles 14-15, high nibble first, and the transmit extension in nibble
// 9 bit 3.  What
// the other nibbles and bits hold is the layout's own (record_common,
// record_wide800, record_vestas, record_legacy128).
//
// The gap form of the synthesizer word, which every layout but the 800 MHz
// one keeps, is here too: V = N + (N AND NOT 3FH), so bit 6 of V is free
// for a flag and N bit 15 lands in V bit 16, beyond the four nibbles.
#pragma once

#include <array>
#include <cstdint>

#include "personality/freq.h"

namespace personality {

constexpr int kNibblesPerRecord = 16;
using ChannelRecord = std::array<std::uint8_t, kNibblesPerRecord>;

constexpr int STEP_CODE_NIBBLE = 1;
constexpr int RX_WORD_NIBBLE = 2;
constexpr int TX_WORD_NIBBLE = 10;
constexpr int RX_TONE_NIBBLE = 6;
constexpr int TX_TONE_NIBBLE = 14;
constexpr int TX_EXT_NIBBLE = 9;
constexpr std::uint8_t TX_EXT_FLAG = 8;  // of nibble 9: transmit N bit 15 (800 MHz form: bit 16)

// Word bit 16, which no nibble holds: a word of 10000H or more has its top
// bit in a flag or a step code.
constexpr std::uint32_t kWordExt = 0x10000;
// Bit 6 of a word, which the gap form leaves free for a flag.
constexpr std::uint32_t WORD_BIT6 = 0x40;
// Bit 15 of a number, restored from a step code or a flag.
constexpr std::uint32_t kNumberBit15 = 0x8000;

// Where 16 records keep screen channels 1-16 (a multi-mode page, the rows
// of the single-personality image): line 16 is record 15, line c is record
// 15 - c otherwise.
constexpr int record_of_channel(int channel) {
  return channel == 16 ? 15 : 15 - channel;
}

constexpr std::uint8_t nibble(unsigned v) {
  return static_cast<std::uint8_t>(v & 0xF);
}

// The 16-bit word stored at nibble `first`, as stored (flag bits included).
constexpr std::uint32_t record_word(const ChannelRecord& rec, int first) {
  return (rec[first + 1] << 12) | (rec[first] << 8) | (rec[first + 3] << 4) | rec[first + 2];
}
constexpr void put_record_word(ChannelRecord& rec, int first, std::uint32_t word) {
  rec[first] = nibble(word >> 8);
  rec[first + 1] = nibble(word >> 12);
  rec[first + 2] = nibble(word);
  rec[first + 3] = nibble(word >> 4);
}

// A tone byte as its two nibbles at `first`: bits 7-4, then bits 3-0.
constexpr unsigned tone_byte(const ChannelRecord& rec, int first) {
  return rec[first] * 16u + rec[first + 1];
}
constexpr void put_tone(ChannelRecord& rec, int first, std::uint16_t code) {
  rec[first] = nibble(code >> 4);
  rec[first + 1] = nibble(code);
}

// Gap form of the synthesizer word.
constexpr std::uint32_t synth_word(std::uint32_t n) {
  return n + (n & ~0x3Fu);
}
// The low 15 bits of N from a gap-form word, bit 6 counted as it stands:
// what a layout that keeps no flag in bit 6 reads.
constexpr std::uint32_t gap_number(std::uint32_t v) {
  return ((v + (v & 0x3F)) >> 1) & 0x7FFF;
}
// The low 15 bits of N from a gap-form word whose bit 6 is a flag; bit 15
// comes from the record's extension flag or step code.
constexpr std::uint32_t synth_number(std::uint32_t v) {
  return gap_number(v & ~WORD_BIT6);
}

// The reader side of the gap form: every frequency that fits a channel step
// has a word, and its StepFlags say which steps.
constexpr bool gap_fits(FreqValue f, StepFlags& flags) {
  flags = step_flags_of(f);
  return flags != 0;
}
// The word of a frequency (the receive IF offset already applied) at a step.
constexpr std::uint32_t gap_word(FreqValue f, std::uint32_t step) {
  return synth_word(f / step);
}

// The table code the tone readers give 118.8 Hz; the radio knows that tone
// by 01H only, so a record of table codes stores 01H in its place.
constexpr std::uint16_t kTableCode118 = 0x98;
constexpr std::uint16_t kStoredCode118 = 0x01;
constexpr std::uint16_t ctcss_stored_code(std::uint16_t code) {
  return code == kTableCode118 ? kStoredCode118 : code;
}

}  // namespace personality
