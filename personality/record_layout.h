// A record layout: how one family of radios keeps a channel in the 16
// nibbles of its record.  The grid readers, the commit and the page decode
// call a layout only through this interface, which the model row points
// at; nothing outside a layout's own module branches on the layout.  The
// modules, each with its encode, decode and bit constants:
//   record_common     the common row record: gap-form words, tone-code bit
//                     8, RangeCode and DCG flag in nibbles 0 and 8;
//   record_wide800    the common record with the 800 MHz wide word;
//   record_vestas     the Vesta S flag-nibble record, and the Halcyon bank
//                     halves, which read together are such a record;
//   record_legacy128  the record of the 128-channel Halcyon SX.
#pragma once

#include <cstdint>

#include "personality/channel_record.h"
#include "personality/decoded_channel.h"
#include "personality/freq.h"

namespace personality {

struct Codec;

// One channel step of a band and the step code the record keeps for it.
struct StepEntry {
  std::uint32_t step;        // 10 Hz units
  StepFlags needs;           // the StepFlags bit both frequencies must carry; 0: no test
  std::uint8_t code;         // step code, nibble 1
  std::uint8_t code_rx_ext;  // step code when the receive word reaches 10000H
  bool tx_ext = false;       // the transmit word may reach 10000H (nibble 9 bit 3)
};

// The step code of a channel of this step: its code for the receive word,
// which may reach 10000H.
constexpr std::uint8_t step_code(const StepEntry& step, std::uint32_t rx_word) {
  return rx_word >= kWordExt ? step.code_rx_ext : step.code;
}
// The transmit extension flag of nibble 9 for the transmit word.
constexpr std::uint8_t tx_ext_flag(const StepEntry& step, std::uint32_t tx_word) {
  return step.tx_ext && tx_word >= kWordExt ? TX_EXT_FLAG : 0;
}

// ToneKind as the tone and STE readers give it: the Tx reader sets it, the
// Rx reader (and a layout's STE reader) adds to it.
constexpr std::uint16_t KIND_TX_CTCSS = 1;  // a CTCSS tone or none
constexpr std::uint16_t KIND_TX_DCG = 4;
constexpr std::uint16_t KIND_RX_CTCSS_COMPUTED = 3;  // the table forms add nothing
constexpr std::uint16_t KIND_RX_DCG = 2;
constexpr std::uint16_t KIND_STE_ON = 8;  // added by the flag-nibble layouts' STE reader

// What the commit hands a layout's encoder for one channel with a receive
// frequency: the words in the layout's own form, and the row as its readers
// read it.  Each layout reads only what its record keeps.
struct ChannelFields {
  std::uint32_t rx_word = 0;  // 0: empty channel
  std::uint32_t tx_word = 0;  // 0: no transmit frequency
  std::uint16_t tx_code = 0;  // CtcssCode, CtcssTableCode or DcgIndex; 0 none
  std::uint16_t rx_code = 0;
  StepFlags step_flags = 0;  // bit 0 set: a VHF channel uses the 5 kHz step
  BandClass band = 0;        // the page's class in the model's numbering
  std::uint16_t cct_code = 0;
  std::uint16_t kind = 0;  // the row's ToneKind
  std::uint16_t ste = 0;   // what the layout's STE reader gave
  std::uint16_t half = 0;  // CTCSS_HALF_STEP when the transmit tone takes the half step
  RangeCode tx_range = 0;
  RangeCode rx_range = 0;
};

// The IF/bandsplit choice of a decode that fixes it at its first channel
// when that channel takes no answer.
constexpr BandClass CHOICE_NOT_ASKED = 3;

// What a layout's decoder needs besides the record.
struct DecodeIn {
  // The decode's IF/bandsplit choice: the answer 1 or 2, 0 while there is
  // none, or CHOICE_NOT_ASKED.  It is also the class whose receive DCG table
  // a bank-layout decode uses.
  BandClass choice = 0;
  // Added to the receive frequency of a step code that takes its IF from
  // the answer.
  std::int32_t answer_add = 0;
  // The channel decoded before, whose tones a record that selects none
  // shows; nullptr for the first.
  const DecodedChannel* before = nullptr;
};

// Which CTCSS code the records keep: the computed 9-bit code, or the table
// code of the 33-tone list, typed as whole hertz.
enum class ToneMethod { Computed, Table };

// The members a layout leaves out are those of the gap-form row records.
struct RecordLayout {
  ToneMethod tones;
  // The records keep DCG codes too (a "D" in a tone's tenths cell types one).
  bool dcg = true;
  // Readers: whether a non-empty frequency has a number in the layout's
  // words, writing its StepFlags where the layout keeps them.
  bool (*fits)(FreqValue f, StepFlags& flags) = gap_fits;
  // The STE value the commit hands on for an STE cell that holds "Y" or
  // not, and what the cell adds to the row's ToneKind.
  std::uint16_t (*read_ste)(bool ste_y, std::uint16_t& kind);
  // Commit: the word of a frequency, the receive IF offset applied, at a
  // step.
  std::uint32_t (*word)(FreqValue f, std::uint32_t step) = gap_word;
  // The record of a channel that has a receive frequency, at the step its
  // band uses for it.  The no-transmit marks are the commit's.
  ChannelRecord (*encode)(const Codec& c, const ChannelFields& f, const StepEntry& step);
  // Decoder: the frequencies, tones and STE of a record that holds no
  // empty-channel mark; false where the layout reads it as empty after all.
  // The no-transmit mark and the CCT are the page decoder's.
  bool (*decode)(const Codec& c, const ChannelRecord& rec, const DecodeIn& in, DecodedChannel& ch);
  // The nibble that keeps the CCT code (beside the transmit extension, in
  // the row records).
  int cct_nibble = TX_EXT_NIBBLE;
  // How the row display works out the numbers it prints.
  Precision precision = kDoublePrecision;
  // The decoder ends at the first empty record (the records of a row
  // layout), else it skips empty records (the bank halves, the legacy
  // modes).  A commit that ends there refuses a channel after an empty row.
  bool empty_ends = true;
  // The decode's IF/bandsplit choice is fixed at the first channel shown,
  // which asks for the answer only when its step code takes one (the bank
  // halves); else every record whose step code takes the answer asks (the
  // question returns at once while an answer is held).
  bool answer_at_first_channel = false;
};

}  // namespace personality
