// What marks a channel without receive frequency (an empty channel) and a
// channel without transmit frequency in a program's records: the empty
// record, and the word nibbles that mark no transmit frequency.  The same
// radio model may have two forms, one per program (edit990-trekr FFFB,
// edit-trekr 000F).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "personality/channel_record.h"

namespace personality {

struct RecordForm {
  ChannelRecord empty;                // the whole record of an empty channel
  std::array<std::uint8_t, 4> no_tx;  // nibbles 10-13 of a receive-only channel
  // The marks take in the mode nibble too: nibble 1 of an empty channel and
  // nibble 9 of a receive-only one hold nibble 1 (9) of `empty`.
  bool marks_mode_nibble = false;
};

inline constexpr RecordForm kRecordEmpty000F{
    .empty = {0, 0, 0, 0, 0, 0xF, 0, 0, 0, 0, 0, 0, 0, 0xF, 0, 0}, .no_tx = {0, 0, 0, 0xF}};
inline constexpr RecordForm kRecordEmptyTrekr{
    .empty = {0, 0xF, 0xF, 0xF, 0xF, 0xB, 0, 0, 0, 8, 0xF, 0xF, 0xF, 0xB, 0, 0},
    .no_tx = {0xF, 0xF, 0xF, 0xB}};
inline constexpr RecordForm kRecordEmptyTrekr800{
    .empty = {0, 0xF, 0xF, 0xF, 0xF, 0xB, 0, 0, 0, 0xC, 0xF, 0xF, 0xF, 0xB, 0, 0},
    .no_tx = {0xF, 0xF, 0xF, 0xB}};
// The Halcyon SX bank layout: every half of an empty channel 08FFFF00, a
// receive-only channel's transmit half 8FFFF from its second nibble on.
inline constexpr RecordForm kRecordEmptyHalcyonSX{
    .empty = {0, 8, 0xF, 0xF, 0xF, 0xF, 0, 0, 0, 8, 0xF, 0xF, 0xF, 0xF, 0, 0},
    .no_tx = {0xF, 0xF, 0xF, 0xF},
    .marks_mode_nibble = true};

// Nibbles 2-5 of an empty channel's record (and its mode nibble where the
// form says so) mark a record as empty.
constexpr bool record_marks_empty(const RecordForm& form, const ChannelRecord& rec) {
  return std::equal(form.empty.begin() + RX_WORD_NIBBLE, form.empty.begin() + RX_WORD_NIBBLE + 4,
                    rec.begin() + RX_WORD_NIBBLE) &&
         (!form.marks_mode_nibble || rec[1] == form.empty[1]);
}
// Nibbles 10-13 (and nibble 9 where the form says so) mark a channel
// without transmit frequency.
constexpr bool record_marks_no_tx(const RecordForm& form, const ChannelRecord& rec) {
  return std::equal(form.no_tx.begin(), form.no_tx.end(), rec.begin() + TX_WORD_NIBBLE) &&
         (!form.marks_mode_nibble || rec[TX_EXT_NIBBLE] == form.empty[TX_EXT_NIBBLE]);
}
// Marks a record as one without transmit frequency.
constexpr void record_mark_no_tx(const RecordForm& form, ChannelRecord& rec) {
  std::copy(form.no_tx.begin(), form.no_tx.end(), rec.begin() + TX_WORD_NIBBLE);
  if (form.marks_mode_nibble) rec[TX_EXT_NIBBLE] = form.empty[TX_EXT_NIBBLE];
}

}  // namespace personality
