#include "personality/record_legacy128.h"

#include <string>

#include "personality/ctcss.h"
#include "personality/record_codec.h"
#include "screen/screen.h"

namespace personality {
namespace {

constexpr std::uint8_t kCctFlag = 4;       // of nibble 9
constexpr std::uint8_t kFlagsKept = 0x0B;  // nibble 9 without the CCT bit
constexpr std::uint16_t kToneSte = 0x08;   // added to both tone codes for STE on
constexpr std::uint8_t kSteBit = 0x80;     // of a position byte read back
constexpr std::uint8_t kPositionBits = 0x7F;
constexpr std::uint8_t kNoTxWordNibble = 0xF;  // in nibble 13

// The frequency converted to single precision and divided in double
// precision.
constexpr Precision kPrecision128{[](FreqValue f) { return static_cast<float>(f) / 100'000.0; },
                                  [](ToneValue t) { return t / 10.0; }};

std::uint16_t read_ste(bool ste_y, std::uint16_t&) {
  return ste_y ? kToneSte : 0;
}

std::uint16_t stored_tone(std::uint16_t code, std::uint16_t ste) {
  return static_cast<std::uint16_t>(ctcss_stored_code(code) + ste);
}

ChannelRecord encode(const Codec& c, const ChannelFields& f, const StepEntry& step) {
  ChannelRecord rec{};
  rec[STEP_CODE_NIBBLE] = step_code(step, f.rx_word);
  put_record_word(rec, RX_WORD_NIBBLE, f.rx_word);
  put_tone(rec, RX_TONE_NIBBLE, stored_tone(f.rx_code, f.ste));
  // Transmit N bit 15 only where the transmit word reaches it: a UHF
  // transmit frequency below 409.6 MHz reads back as itself.
  rec[TX_EXT_NIBBLE] = nibble(tx_ext_flag(step, f.tx_word) + (f.cct_code & c.cct.record_mask));
  put_record_word(rec, TX_WORD_NIBBLE, f.tx_word);
  put_tone(rec, TX_TONE_NIBBLE, stored_tone(f.tx_code, f.ste));
  return rec;
}

// A decoded frequency whose text would run past its eight cells (a receive
// number below the IF offset wraps round) is shown as an empty field.
FreqValue in_field(FreqValue f) {
  return screen::strprintf("%8.4f", kPrecision128.mhz(f)).size() <= 8 ? f : 0;
}

// A step code that no commit writes would scale the numbers by no known
// step: such a record counts as empty.
bool decode(const Codec& c, const ChannelRecord& rec, const DecodeIn&, DecodedChannel& ch) {
  const DecodeStep* s = decode_step(c.model, rec[STEP_CODE_NIBBLE]);
  if (!s) return false;
  const Numbers n{gap_number(record_word(rec, RX_WORD_NIBBLE)),
                  gap_number(record_word(rec, TX_WORD_NIBBLE))};
  decode_frequencies(c, s, n, (rec[TX_EXT_NIBBLE] & kFlagsKept) == TX_EXT_FLAG, 0, ch);
  ch.rx = in_field(ch.rx);
  ch.tx = in_field(ch.tx);
  if (rec[13] == kNoTxWordNibble) ch.tx = 0;
  // The position bytes: nibble 7 (15) high.
  const unsigned rx_byte = rec[RX_TONE_NIBBLE] + 16u * rec[RX_TONE_NIBBLE + 1];
  const unsigned tx_byte = rec[TX_TONE_NIBBLE] + 16u * rec[TX_TONE_NIBBLE + 1];
  ch.ste = ((rx_byte | tx_byte) & kSteBit) ? 'Y' : 'N';
  ch.rx_tone = ctcss_list_tone(static_cast<int>(rx_byte & kPositionBits));
  ch.tx_tone = ctcss_list_tone(static_cast<int>(tx_byte & kPositionBits));
  return true;
}

}  // namespace

const CctForm kCct128{
    .from_grid = {0, 0, 0, kCctFlag, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    .record_mask = kCctFlag,
    .shown = {'N', 'N', 'N', 'N', 'Y', 'Y', 'Y', 'Y', 'N', 'N', 'N', 'N', 'Y', 'Y', 'Y', 'Y'},
    .accepted = "0123456789ABCDEFNRTY",  // every answer means on or off
    .shows_letter = true};

const RecordLayout kLegacy128Record{.tones = ToneMethod::Table,
                                    .dcg = false,
                                    .read_ste = read_ste,
                                    .encode = encode,
                                    .decode = decode,
                                    .precision = kPrecision128,
                                    .empty_ends = false};

}  // namespace personality
