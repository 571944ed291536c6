#include "personality/record_wide800.h"

#include "personality/record_codec.h"
#include "personality/record_common.h"

namespace personality {
namespace {

constexpr std::uint8_t kStepCodeRxBit6 = 4;  // of nibble 1: receive N bit 6
constexpr std::uint8_t kTxBit6Flag = 4;      // of nibble 9: transmit N bit 6
constexpr std::uint32_t kNumberBit16 = 0x10000;
// Word bits 7-4 without bit 6, which the nibble does not hold.
constexpr std::uint8_t kLowWordBits = 0xB;

bool fits(FreqValue f, StepFlags&) {
  return f % kStep6k25 == 0;
}

// The number itself: half the frequency by half the step, which for the
// 12.5 kHz step is (f >> 1) / 625.
std::uint32_t word(FreqValue f, std::uint32_t step) {
  return (f >> 1) / (step / 2);
}

ChannelRecord encode(const Codec& c, const ChannelFields& f, const StepEntry& step) {
  ChannelRecord rec = common_encode(c, f, step);
  rec[STEP_CODE_NIBBLE] = nibble(step.code + ((f.rx_word & WORD_BIT6) ? kStepCodeRxBit6 : 0));
  rec[5] = nibble(((f.rx_word >> 4) & kLowWordBits) | f.ste);
  rec[TX_EXT_NIBBLE] =
      nibble(tx_ext_flag(step, f.tx_word) + ((f.tx_word & WORD_BIT6) ? kTxBit6Flag : 0) +
             (f.cct_code & c.cct.record_mask));
  rec[13] = nibble((f.tx_word >> 4) & kLowWordBits);
  return rec;
}

bool decode(const Codec& c, const ChannelRecord& rec, const DecodeIn& in, DecodedChannel& ch) {
  Numbers n{record_word(rec, RX_WORD_NIBBLE) & ~WORD_BIT6,
            record_word(rec, TX_WORD_NIBBLE) & ~WORD_BIT6};
  // The one band's step code with the bit that receive N bit 6 adds.
  if (rec[STEP_CODE_NIBBLE] == (c.model.bands.front().step.code | kStepCodeRxBit6))
    n.rx += WORD_BIT6;
  if (rec[TX_EXT_NIBBLE] & kTxBit6Flag) n.tx += WORD_BIT6;
  if (rec[TX_EXT_NIBBLE] & TX_EXT_FLAG) n.tx += kNumberBit16;
  decode_frequencies(c, decode_step(c.model, rec[STEP_CODE_NIBBLE]), n, false, in.answer_add, ch);
  common_decode_tones(rec, ch);
  return true;
}

}  // namespace

const RecordLayout kWide800Record{.tones = ToneMethod::Computed,
                                  .fits = fits,
                                  .read_ste = common_read_ste,
                                  .word = word,
                                  .encode = encode,
                                  .decode = decode};

}  // namespace personality
