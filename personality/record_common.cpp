/*
 * Packs one channel into the 16-nibble common record and reads it back. Encoding puts the two
 * synthesizer words in first, then ORs the STE and half-step bits into the last nibble of each,
 * and fills the flag, step, CCT and tone nibbles around them. Decoding leaves the frequency
 * arithmetic to decode_frequencies and the tones to common_decode_tones. kCommonRecord offers both
 * directions to the commit and the page decoder.
 */
#include "personality/record_common.h"

#include "personality/ctcss.h"
#include "personality/dcg.h"
#include "personality/record_codec.h"

namespace personality {
namespace {

// Of a flag nibble (0 receive, 8 transmit).
constexpr std::uint8_t kToneBit8 = 1;  // bit 8 of a 9-bit tone code
constexpr std::uint8_t kDcgFlag = 8;   // the tone is DCG
// Of nibble 5, the receive word's bit 6.
constexpr std::uint8_t kSteOffBit = WORD_BIT6 >> 4;
constexpr int kRxFlags = 0;
constexpr int kTxFlags = 8;

// The DCG flags of a row's ToneKind, computed form: Tx 1 (CTCSS or none)
// or 4 (DCG), plus Rx 3 or 2.
struct ToneFlags {
  std::uint16_t kind;
  std::uint8_t rx_dcg, tx_dcg;
};
constexpr ToneFlags kComputedToneFlags[] = {
    {.kind = KIND_TX_DCG + KIND_RX_DCG, .rx_dcg = kDcgFlag, .tx_dcg = kDcgFlag},
    {.kind = KIND_TX_DCG + KIND_RX_CTCSS_COMPUTED, .rx_dcg = 0, .tx_dcg = kDcgFlag},
    {.kind = KIND_TX_CTCSS + KIND_RX_DCG, .rx_dcg = kDcgFlag, .tx_dcg = 0},
    {.kind = KIND_TX_CTCSS + KIND_RX_CTCSS_COMPUTED, .rx_dcg = 0, .tx_dcg = 0},
};

// A kind outside the table gets no DCG flag on either side, so both codes read back as CTCSS.
ToneFlags tone_flags(std::uint16_t kind) {
  for (const ToneFlags& f : kComputedToneFlags)
    if (f.kind == kind) return f;
  return {kind, 0, 0};
}

// The range code is merged unshifted, so it must already sit in bits 1-2: code 0x134 with range 2
// and no DCG gives 1 | 2 | 0 = 3.
constexpr std::uint8_t flag_nibble(std::uint16_t code, RangeCode range, std::uint8_t dcg) {
  return nibble(((code >> 8) & kToneBit8) | range | dcg);
}

// A DCG code keeps only its low 8 bits; CTCSS takes bit 8 as well.
ToneValue tone_of(bool dcg, unsigned code) {
  return dcg ? dcg_decode(code & 0xFF) : ctcss_decode(static_cast<std::uint16_t>(code));
}

// Returns true for every record, as decode_channel drops the empty ones before the call; it also
// zeroes the transmit frequency afterwards where the word is the no-transmit mark.
bool decode(const Codec& c, const ChannelRecord& rec, const DecodeIn& in, DecodedChannel& ch) {
  const Numbers n{synth_number(record_word(rec, RX_WORD_NIBBLE)),
                  synth_number(record_word(rec, TX_WORD_NIBBLE))};
  decode_frequencies(c, decode_step(c.model, rec[STEP_CODE_NIBBLE]), n,
                     rec[TX_EXT_NIBBLE] & TX_EXT_FLAG, in.answer_add, ch);
  common_decode_tones(rec, ch);
  return true;
}

}  // namespace

ChannelRecord common_encode(const Codec& c, const ChannelFields& f, const StepEntry& step) {
  const ToneFlags t = tone_flags(f.kind);
  // A model's fixed range overrides the classified range of both frequencies.
  const RangeCode rx_range = c.model.fixed_range.value_or(f.rx_range);
  const RangeCode tx_range = c.model.fixed_range.value_or(f.tx_range);
  ChannelRecord rec{};
  put_record_word(rec, RX_WORD_NIBBLE, f.rx_word);
  put_record_word(rec, TX_WORD_NIBBLE, f.tx_word);
  rec[kRxFlags] = flag_nibble(f.rx_code, rx_range, t.rx_dcg);
  rec[kTxFlags] = flag_nibble(f.tx_code, tx_range, t.tx_dcg);
  rec[STEP_CODE_NIBBLE] = step_code(step, f.rx_word);
  rec[5] = nibble(rec[5] | f.ste);
  // The sum equals an OR only while the CCT mask stays clear of the extension flag.
  rec[TX_EXT_NIBBLE] = nibble(tx_ext_flag(step, f.tx_word) + (f.cct_code & c.cct.record_mask));
  rec[13] = nibble(rec[13] | f.half);
  put_tone(rec, RX_TONE_NIBBLE, f.rx_code);
  put_tone(rec, TX_TONE_NIBBLE, f.tx_code);
  return rec;
}

std::uint16_t common_read_ste(bool ste_y, std::uint16_t&) {
  return ste_y ? 0 : kSteOffBit;
}

void common_decode_tones(const ChannelRecord& rec, DecodedChannel& ch) {
  const bool rx_dcg = rec[kRxFlags] & kDcgFlag;
  const bool tx_dcg = rec[kTxFlags] & kDcgFlag;
  // Flag bit 8 set with tone byte 0x34 gives 256 + 52 = 308.
  ch.rx_tone = tone_of(rx_dcg, (rec[kRxFlags] & kToneBit8) * 256u + tone_byte(rec, RX_TONE_NIBBLE));
  ch.tx_tone = tone_of(tx_dcg, (rec[kTxFlags] & kToneBit8) * 256u + tone_byte(rec, TX_TONE_NIBBLE));
  ch.ste = (rec[5] & kSteOffBit) ? 'N' : 'Y';
  ch.tone_kind =
      static_cast<std::uint16_t>((tx_dcg ? SHOW_TX_DCG : 0) | (rx_dcg ? SHOW_RX_DCG : 0));
}

const RecordLayout kCommonRecord{.tones = ToneMethod::Computed,
                                 .read_ste = common_read_ste,
                                 .encode = common_encode,
                                 .decode = decode};

}  // namespace personality
