// The data of one radio model family, in the shape of its tables: bands with
// their IF offsets and step codes, the record layout it keeps, the tone
// method and the decode steps; and the forms a program chooses among for it
// (CCT codings, band classifiers), which its codec row names.  Shared
// routines (the record layouts, ctcss, the page codecs) read these rows;
// none of them repeats itself per model.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "personality/freq.h"
#include "personality/record_layout.h"

namespace personality {

// Which DCG table a tone is coded with: the normal index of its code, or the
// inverted one (the index of the complement code).
enum class DcgTable { Normal, Inverted };

// The bank-layout radios (the Halcyons) keep each channel as two halves of
// eight nibbles, receive and transmit, in their image; the two halves read
// together are a record of the flag-nibble layout (record_vestas).
// What the bank-layout models differ in:
struct BankForm {
  bool ste_flag_on;             // bit 1 of the flag nibble marks STE on, else STE off
  DcgTable tx_dcg, rx_dcg;      // the tables of transmit and receive DCG tones
  BandClass rx_inverted_class;  // a receive DCG of this class is inverted too; 0: none
  bool tx_ext_exact;            // the transmit extension only from a nibble of exactly 8
};

enum class BandKind { Low, Vhf, Uhf, Band800 };

// One band of a model, by its BandClass in the model's numbering.
struct BandRow {
  BandClass cls;
  BandKind kind;
  std::int32_t rx_offset;                  // added to the receive frequency before the division
  bool offset_by_if_choice = false;        // VHF of Vesta SX: 57.5 MHz for IF choice 1, else 45.0
  StepEntry step;                          // the band's step (VHF: 5 kHz)
  std::optional<StepEntry> alt_step = {};  // VHF: 6.25 kHz, when 5 kHz does not fit
};

// The VHF IF of the radio-IF answer: 57.5 MHz for 1, else 45.0 MHz.
constexpr std::int32_t radio_if_offset(int if_choice) {
  return if_choice == 1 ? kIf57M5 : kIf45M0;
}

// The receive IF offset of a band, signed, in 10 Hz units.
constexpr std::int32_t rx_if_offset(const BandRow& b, int if_choice) {
  return b.offset_by_if_choice ? radio_if_offset(if_choice) : b.rx_offset;
}

// The step a VHF channel uses is the 5 kHz one when its StepFlags carry
// STEP_5KHZ, else the alternative; other bands have one step.
constexpr const StepEntry& step_of(const BandRow& b, StepFlags flags) {
  return (b.alt_step && !(flags & STEP_5KHZ)) ? *b.alt_step : b.step;
}

// Carrier-control time coding: what a grid answer becomes, which bits of the
// code the record keeps, and what a stored code shows.
struct CctForm {
  std::array<std::uint8_t, 16> from_grid;  // cell value 0-15 -> CCT code
  std::uint8_t record_mask;                // bits of the code kept in the record
  std::array<std::uint8_t, 16> shown;      // stored code -> value shown (cct_decode)
  // What a typed CCT may be (letters in either case; a blank cell always
  // may): the answers whose code the record keeps as typed.
  const char* accepted;
  bool shows_letter = false;  // `shown` holds the letter the grid shows, not a value
};

// Answers N/0, 1, 2, 3/Y give 0, 2, 4, 6; other digits as typed.  The record
// keeps three bits beside the transmit extension bit.
inline constexpr CctForm kCctComputed{
    .from_grid = {0, 2, 4, 6, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    .record_mask = 0x7,
    .shown = {0, 1, 1, 2, 2, 3, 3, 7, 0, 1, 1, 2, 2, 3, 3, 7},
    .accepted = "01234567NRTY"};  // 8, 9 and D would spill into the extension bit
// Answers 0-4 give 0, 3, 7, 11, 15 in a nibble of their own; other digits as
// typed, and shown back as stored.
inline constexpr CctForm kCctVestaS{
    .from_grid = {0, 3, 7, 11, 15, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    .record_mask = 0xF,
    .shown = {0, 1, 2, 1, 4, 5, 6, 2, 8, 9, 10, 3, 12, 13, 14, 4},
    .accepted = "01234NY"};  // a typed 7 would read back as 2, 5 and up as no answer
// The digit as typed; the record keeps its three low bits, and a kept code
// of 4-7 shows as code - 3.  Every answer is taken: "D" (13) is stored as 5.
inline constexpr CctForm kCctAsReadTrekr{
    .from_grid = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    .record_mask = 0x7,
    .shown = {0, 1, 2, 3, 1, 2, 3, 4, 0, 1, 2, 3, 1, 2, 3, 4},
    .accepted = "0123456789ABCDEFNRTY"};
// The digit as typed; the record keeps its two low bits.
inline constexpr CctForm kCctAsRead800{
    .from_grid = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    .record_mask = 0x3,
    .shown = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3},
    .accepted = "0123NY"};  // the record keeps two bits

// CCT on or off: "Y" gives 8, anything else 0; shown back as "Y" for 8.
inline constexpr CctForm kCctHalcyon{
    .from_grid = {0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    .record_mask = 0xF,
    .shown = {'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N'},
    .accepted = "0123456789ABCDEFNRTY",  // every answer means on or off
    .shows_letter = true};

// --- band classifier ---

// Frequencies low-high (inclusive) are of class cls.
struct BandLimit {
  BandClass cls;
  FreqValue low, high;
};
// A RangeCode threshold: frequencies from `from` up take `code`, up to the
// next threshold reached.
struct RangeStep {
  FreqValue from;
  RangeCode code;
};
// Which answer picks the first part of a range table.
enum class RangeChoice { None, Bandsplit, RadioIf };
struct RangeForm {
  RangeChoice choice = RangeChoice::None;
  std::array<std::span<const RangeStep>, 3> by_answer = {};  // answer 0, 1, 2: searched first
  std::span<const RangeStep> common = {};                    // then these, whatever the answer
};
struct BandForm {
  std::span<const BandLimit> limits;  // in the model's class numbering
  BandClass outside = BAND_INVALID;   // any other non-empty frequency
  FreqValue if_question_low = 0;      // the radio-IF question comes first in
  FreqValue if_question_high = 0;     // low-high; 0: no question
  const RangeForm* range = nullptr;   // nullptr: no range classifier
  // A frequency in the question band takes the answer (1 or 2) as its class
  // (the Halcyon S bandsplits), or BAND_INVALID while there is none.
  bool answer_is_class = false;
};

// --- decoder ---

// How the decoder gets bit 15 of a receive number that the record lacks.
enum class RxExt {
  None,           // the number is read as stored
  Always,         // the step code stands for the bit
  BelowBandEdge,  // set when the stored number lies below that of the band's low edge
};
constexpr int kAnyStepCode = -1;
// How a record of one step code reads back: receive = N x step + rx_add
// (the band's receive IF offset undone), transmit = N x step.
struct DecodeStep {
  int code;            // step code (nibble 1), or kAnyStepCode
  std::uint32_t step;  // of both numbers
  RxExt rx_ext = RxExt::None;
  std::int32_t rx_add = 0;
  // The receive frequency takes the model's answer_add of the decode's
  // IF/bandsplit choice instead of rx_add, and asks for the answer first.
  bool takes_answer = false;
  bool tx_ext = false;      // nibble 9 bit 3 is transmit N bit 15
  BandClass edge_band = 0;  // BelowBandEdge: the band whose lowest frequency (in the
                            // program's classifier) gives the lowest number
  // A code that low band and VHF share: N x step below `low_below` is a
  // low-band number and takes low_add instead.
  FreqValue low_below = 0;
  std::int32_t low_add = 0;
};

struct Model {
  const char* name;
  const RecordLayout* layout;      // how its records keep a channel, its tones among it
  std::span<const BandRow> bands;  // one row per band class the model has
  // A model without a range classifier keeps this RangeCode in both flag
  // nibbles of every record.
  std::optional<RangeCode> fixed_range = std::nullopt;
  std::span<const DecodeStep> decode;
  // What the decode adds to a receive frequency whose step code takes its
  // IF from the radio-IF (bandsplit) answer, by the decode's choice: 1 or 2
  // the answer, 0 while there is none, 3 when the first channel of a
  // decode that fixes its choice there takes no answer.
  std::array<std::int32_t, 4> answer_add = {};
  const BankForm* bank = nullptr;  // the bank layout; nullptr: one record per row

  // The row of band class cls, or nullptr when the model has no such band.
  constexpr const BandRow* band(BandClass cls) const {
    for (const BandRow& b : bands)
      if (b.cls == cls) return &b;
    return nullptr;
  }
};

// The DCG table of a transmit or receive tone of class cls: the normal one
// but where the model's bank form says otherwise.
constexpr DcgTable dcg_table(const Model& m, bool transmit, BandClass cls) {
  if (!m.bank) return DcgTable::Normal;
  if (transmit) return m.bank->tx_dcg;
  if (cls != 0 && cls == m.bank->rx_inverted_class) return DcgTable::Inverted;
  return m.bank->rx_dcg;
}

// Whether bit 1 of the flag nibble marks STE on (rather than off).
constexpr bool ste_flag_marks_on(const Model& m) {
  return m.bank && m.bank->ste_flag_on;
}

// The value a stored CCT code shows (the record's bits of it only).
constexpr std::uint8_t cct_decode(const CctForm& f, unsigned code) {
  return f.shown[code & f.record_mask & 0xF];
}

}  // namespace personality
