#include "personality/record_vestas.h"

#include "personality/ctcss.h"
#include "personality/dcg.h"
#include "personality/record_codec.h"

namespace personality {
namespace {

// Of the flag nibble.
constexpr std::uint8_t kRxDcg = 8;
constexpr std::uint8_t kTxDcg = 4;
constexpr std::uint8_t kSteFlag = 2;  // STE off, or on where the bank form says so
constexpr std::uint8_t kOdd = 1;      // never written: such a nibble selects no tones
constexpr int kFlags = 0;
constexpr int kCct = 8;

std::uint16_t read_ste(bool ste_y, std::uint16_t& kind) {
  if (ste_y) kind = static_cast<std::uint16_t>(kind + KIND_STE_ON);
  return 0;  // the record keeps the STE in the flag nibble
}

// Tx 1 or 4, Rx + 0 or 2, STE Y + 8 give the flag nibble.
std::uint8_t flag_nibble(const Model& m, std::uint16_t kind) {
  const bool ste_on = kind & KIND_STE_ON;
  return nibble(((kind & KIND_RX_DCG) ? kRxDcg : 0) + ((kind & KIND_TX_DCG) ? kTxDcg : 0) +
                (ste_on == ste_flag_marks_on(m) ? kSteFlag : 0));
}

// The STE letter of the flag nibble's STE bit, set or clear.
char ste_letter(const Model& m, bool flag_set) {
  return flag_set == ste_flag_marks_on(m) ? 'Y' : 'N';
}

ToneValue dcg_of(DcgTable table, unsigned index) {
  return table == DcgTable::Inverted ? dcg_inverted_decode(index) : dcg_decode(index);
}

ChannelRecord encode(const Codec& c, const ChannelFields& f, const StepEntry& step) {
  ChannelRecord rec{};
  put_record_word(rec, RX_WORD_NIBBLE, f.rx_word);
  put_record_word(rec, TX_WORD_NIBBLE, f.tx_word);
  rec[kFlags] = flag_nibble(c.model, f.kind);
  rec[STEP_CODE_NIBBLE] = step_code(step, f.rx_word);
  rec[kCct] = nibble(f.cct_code & c.cct.record_mask);
  rec[TX_EXT_NIBBLE] = tx_ext_flag(step, f.tx_word);
  put_tone(rec, RX_TONE_NIBBLE, ctcss_stored_code(f.rx_code));
  put_tone(rec, TX_TONE_NIBBLE, ctcss_stored_code(f.tx_code));
  return rec;
}

// The tones, tone kind and STE letter; the class chooses the DCG table where
// the bank form says so.  An odd flag nibble selects no tones: the channel
// shows the tones of the one before (none for the first) and no DCG, and a
// bank-layout channel the STE letter of a clear STE bit.
void decode_tones(const Model& m, const ChannelRecord& rec, BandClass cls,
                  const DecodedChannel* before, DecodedChannel& ch) {
  const std::uint8_t flags = rec[kFlags];
  if (flags & kOdd) {
    ch.tx_tone = before ? before->tx_tone : 0;
    ch.rx_tone = before ? before->rx_tone : 0;
    ch.tone_kind = 0;
    ch.ste = ste_letter(m, !m.bank && (flags & kSteFlag));
    return;
  }
  const bool rx_dcg = flags & kRxDcg;
  const bool tx_dcg = flags & kTxDcg;
  const int rx = RX_TONE_NIBBLE, tx = TX_TONE_NIBBLE;
  ch.rx_tone = rx_dcg ? dcg_of(dcg_table(m, false, cls), tone_byte(rec, rx))
                      : ctcss_list_tone(rec[rx + 1] * 16 + rec[rx]);
  ch.tx_tone = tx_dcg ? dcg_of(dcg_table(m, true, cls), tone_byte(rec, tx))
                      : ctcss_list_tone(rec[tx + 1] * 16 + rec[tx]);
  ch.ste = ste_letter(m, flags & kSteFlag);
  ch.tone_kind =
      static_cast<std::uint16_t>((tx_dcg ? SHOW_TX_DCG : 0) | (rx_dcg ? SHOW_RX_DCG : 0));
}

bool decode(const Codec& c, const ChannelRecord& rec, const DecodeIn& in, DecodedChannel& ch) {
  const Model& m = c.model;
  const std::uint8_t ext = rec[TX_EXT_NIBBLE];
  const bool exact = m.bank && m.bank->tx_ext_exact;
  const Numbers n{synth_number(record_word(rec, RX_WORD_NIBBLE)),
                  synth_number(record_word(rec, TX_WORD_NIBBLE))};
  decode_frequencies(c, decode_step(m, rec[STEP_CODE_NIBBLE]), n,
                     exact ? ext == TX_EXT_FLAG : (ext & TX_EXT_FLAG) != 0, in.answer_add, ch);
  decode_tones(m, rec, in.choice, in.before, ch);
  return true;
}

}  // namespace

const RecordLayout kVestaSRecord{.tones = ToneMethod::Table,
                                 .read_ste = read_ste,
                                 .encode = encode,
                                 .decode = decode,
                                 .cct_nibble = kCct};
const RecordLayout kBankHalves{.tones = ToneMethod::Table,
                               .read_ste = read_ste,
                               .encode = encode,
                               .decode = decode,
                               .cct_nibble = kCct,
                               .precision = kSinglePrecision,
                               .empty_ends = false,
                               .answer_at_first_channel = true};

}  // namespace personality
