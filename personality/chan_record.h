// The channel record of the row-per-channel models and the synthesizer word
// that carries a frequency in it.
#pragma once

#include <cstdint>

#include "personality/codec.h"
#include "personality/freq.h"
#include "personality/mm_image.h"

namespace personality {

// Gap form of the synthesizer word: bits 6-15 of N move up one place, so
// bit 6 of V is free for a flag and N bit 15 lands in V bit 16.
constexpr std::uint32_t synth_word(std::uint32_t n) {
  return n + (n & ~0x3Fu);
}
// The low 15 bits of N from a gap-form word; the flag bit 6 is ignored and
// bit 15 comes from the record's extension flag or step code.
constexpr std::uint32_t synth_number(std::uint32_t v) {
  v &= ~0x40u;
  return ((v + (v & 0x3F)) >> 1) & 0x7FFF;
}

// Flag bits of the record that the encoder writes and the decoder reads.
constexpr std::uint32_t WORD_BIT6 = 0x40;    // gap form: STE off / half step
constexpr std::uint8_t TX_EXT_FLAG = 8;      // nibble 9 bit 3: transmit N bit 15 (800 MHz: 16)
constexpr std::uint8_t TX800_BIT6_FLAG = 4;  // nibble 9 bit 2: 800 MHz transmit N bit 6

// First nibbles of the two words; a word's nibbles hold bits 11-8, 15-12,
// 3-0 and 7-4, in that order.
constexpr int RX_WORD_NIBBLE = 2;
constexpr int TX_WORD_NIBBLE = 10;

// The 16-bit word stored at nibble `first`, as stored (flag bits included).
constexpr std::uint32_t record_word(const ChannelRecord& rec, int first) {
  return (rec[first + 1] << 12) | (rec[first] << 8) | (rec[first + 3] << 4) | rec[first + 2];
}
constexpr void put_record_word(ChannelRecord& rec, int first, std::uint32_t word) {
  rec[first] = (word >> 8) & 0xF;
  rec[first + 1] = (word >> 12) & 0xF;
  rec[first + 2] = word & 0xF;
  rec[first + 3] = (word >> 4) & 0xF;
}

// A tone code as its two nibbles at `first`: bits 7-4, then bits 3-0.
constexpr void put_tone(ChannelRecord& rec, int first, std::uint16_t code) {
  rec[first] = static_cast<std::uint8_t>((code >> 4) & 0xF);
  rec[first + 1] = static_cast<std::uint8_t>(code & 0xF);
}

// The table code the tone readers give 118.8 Hz; the radio knows that tone
// by 01H only, so a record stores 01H in its place.
constexpr std::uint16_t kTableCode118 = 0x98;
constexpr std::uint16_t kStoredCode118 = 0x01;
constexpr std::uint16_t ctcss_stored_code(std::uint16_t code) {
  return code == kTableCode118 ? kStoredCode118 : code;
}

// What the commit hands the record encoder for one channel.  Each model reads
// only its own fields.
struct ChannelFields {
  std::uint32_t rx_word = 0;  // gap form (800 MHz form: N); 0 = empty channel
  std::uint32_t tx_word = 0;  // 0 = no transmit frequency
  std::uint16_t tx_code = 0;  // CtcssCode, CtcssTableCode or DcgIndex; 0 none
  std::uint16_t rx_code = 0;
  StepFlags step_flags = 0;  // bit 0 set: a VHF channel uses the 5 kHz step
  BandClass band = 0;        // the page's class in the model's numbering
  std::uint16_t cct_code = 0;
  std::uint16_t rx_dcg = 0;   // 8 when the receive tone is DCG
  std::uint16_t tx_dcg = 0;   // 8 when the transmit tone is DCG
  std::uint16_t ste_off = 0;  // 4 when the STE field is not Y
  RangeCode tx_range = 0;
  RangeCode rx_range = 0;
  std::uint16_t tx_half_step = 0;  // 4 when the transmit CTCSS takes the half step
  std::uint16_t flag_nibble = 0;   // Vesta S: 8 Rx DCG + 4 Tx DCG + 2 STE off
};

// Packs one channel into the 16 nibbles of its record, with the model's
// layout and the codec row's empty marks and CCT form.
[[nodiscard]] ChannelRecord chan_encode_record(const Codec& codec, const ChannelFields& ch);

// Places a record where screen channel `channel` (1-16) of `page` lives.
void chan_store_record(PersonalityImage& img, int page, int channel, const ChannelRecord& rec);

}  // namespace personality
