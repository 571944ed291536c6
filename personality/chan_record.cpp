// The record encoder of the row-per-channel models.
#include "personality/chan_record.h"

#include <algorithm>
#include <cassert>

namespace personality {
namespace {

constexpr std::uint32_t kWordExt = 0x10000;  // word bit 16: beyond the four nibbles
constexpr std::uint8_t kRx800Bit6Code = 4;   // added to the step code (800 MHz form)

constexpr std::uint8_t nib(unsigned v) {
  return static_cast<std::uint8_t>(v & 0xF);
}

// Bit 8 of a 9-bit tone code goes to bit 0 of its flag nibble.
constexpr std::uint8_t flag_nibble(std::uint16_t code, RangeCode range, std::uint16_t dcg) {
  return nib(((code >> 8) & 1) | range | dcg);
}

// A band the model does not have cannot come from a validated row; such a
// record gets step code 0 and no extension rather than reading past a table.
constexpr StepEntry kNoStep{0, 0, 0, 0, false};

}  // namespace

ChannelRecord chan_encode_record(const Codec& codec, const ChannelFields& ch) {
  const Model& model = codec.model;
  if (ch.rx_word == 0) return codec.record.empty;

  // A model of one band takes no band argument.
  const BandRow* band = model.bands.size() == 1 ? &model.bands[0] : model.band(ch.band);
  assert(band && "the commit passes one of the model's bands");
  const StepEntry& step = band ? step_of(*band, ch.step_flags) : kNoStep;
  const std::uint8_t cct = nib(ch.cct_code & codec.cct.record_mask);

  ChannelRecord rec{};
  put_record_word(rec, RX_WORD_NIBBLE, ch.rx_word);
  put_record_word(rec, TX_WORD_NIBBLE, ch.tx_word);
  std::uint16_t rx_code = ch.rx_code;
  std::uint16_t tx_code = ch.tx_code;

  if (model.layout == RecordLayout::VestaS) {
    rx_code = ctcss_stored_code(rx_code);
    tx_code = ctcss_stored_code(tx_code);
    rec[0] = nib(ch.flag_nibble);
    rec[1] = ch.rx_word >= kWordExt ? step.code_rx_ext : step.code;
    rec[8] = cct;
    rec[9] = step.tx_ext && ch.tx_word >= kWordExt ? TX_EXT_FLAG : 0;
  } else {
    const RangeCode rx_range = model.fixed_range.value_or(ch.rx_range);
    const RangeCode tx_range = model.fixed_range.value_or(ch.tx_range);
    rec[0] = flag_nibble(rx_code, rx_range, ch.rx_dcg);
    rec[8] = flag_nibble(tx_code, tx_range, ch.tx_dcg);
    if (model.word_form == WordForm::Wide800) {
      // No gap: bit 6 of each number is a word bit, kept in a flag instead,
      // and the word's bit-6 place holds the STE flag or nothing.
      rec[1] = nib(step.code + ((ch.rx_word & WORD_BIT6) ? kRx800Bit6Code : 0));
      rec[5] = nib(((ch.rx_word >> 4) & 0xB) | ch.ste_off);
      rec[9] = nib((ch.tx_word >= kWordExt ? TX_EXT_FLAG : 0) +
                   ((ch.tx_word & WORD_BIT6) ? TX800_BIT6_FLAG : 0) + cct);
      rec[13] = nib((ch.tx_word >> 4) & 0xB);
    } else {
      rec[1] = ch.rx_word >= kWordExt ? step.code_rx_ext : step.code;
      rec[5] = nib(rec[5] | ch.ste_off);
      rec[9] = nib((step.tx_ext && ch.tx_word >= kWordExt ? TX_EXT_FLAG : 0) + cct);
      rec[13] = nib(rec[13] | ch.tx_half_step);
    }
  }
  put_tone(rec, 6, rx_code);
  put_tone(rec, 14, tx_code);

  if (ch.tx_word == 0) {
    std::copy(codec.record.no_tx.begin(), codec.record.no_tx.end(), &rec[10]);
    if (codec.record.marks_mode_nibble) rec[9] = codec.record.empty[9];
  }
  return rec;
}

void chan_store_record(PersonalityImage& img, int page, int channel, const ChannelRecord& rec) {
  std::copy(rec.begin(), rec.end(), img.record(page, record_of_channel(channel)));
}

}  // namespace personality
