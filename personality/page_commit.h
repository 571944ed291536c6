// Page commit: the 16 grid rows read back, validated and encoded into
// channel records.  A commit is cut in two steps per row, reading it and
// encoding it, which every layout's commit shares; each layout has a small
// driver that walks the rows and stores the records in its image.
#pragma once

#include <functional>

#include "personality/codec.h"
#include "personality/context.h"
#include "personality/grid_readers.h"
#include "personality/mm_image.h"

namespace personality {

// One grid row as a commit reads it.
struct CommitRow {
  FreqValue tx = 0, rx = 0;
  std::uint16_t tx_code = 0, rx_code = 0, kind = 0, half = 0, cct = 0, ste = 0;
  BandClass cls = 0;  // the row's class: the page's once it has one, else its own
};

// What carries over from one row of a commit to the next.  A field left
// empty does not overwrite the step flags and range codes.
struct CommitState {
  BandClass page_class = 0;  // 0 until a row with a transmit frequency has been read
  bool asked = false;        // the bandsplit question has been put in this commit
  StepFlags tx_flags = 0, rx_flags = 0;
  RangeCode tx_range = 0, rx_range = 0;
};

// The start of every commit: clears the radio-IF answer where the codec's
// commit form says so (the question then comes again), and parks the cursor
// where the form parks first.
void commit_start(DataContext& ctx, const Codec& c);
// The end of a commit that stored every row: parks the cursor where the form
// parks last.
void commit_finish(DataContext& ctx, const Codec& c);

// Reads the frequencies of a row, classifies them and checks them against
// the page's class; the first low-band receive frequency of a commit asks the
// bandsplit question where the form says so, and the row is read again with
// the answer.  1 after a validation message, else 0.  A question may end the
// program.
[[nodiscard]] int commit_read_frequencies(DataContext& ctx, const Codec& c, CommitState& state,
                                          int row, CommitRow& r);
// Reads and validates the tone, STE and CCT fields of a row.  1 after a
// message.
[[nodiscard]] int commit_read_tones(DataContext& ctx, const Codec& c, int row, CommitRow& r);
// The step of a row of `band` whose frequencies fit tx and rx: the band's
// step when both fit it (or it asks no fit), else its alternative step when
// both fit that; nullptr when neither fits.
[[nodiscard]] const StepEntry* commit_row_step(const BandRow& band, StepFlags tx, StepFlags rx);
// Encodes a row that has a receive frequency: the model's step rule, the IF
// offset, the synthesizer words and the tone flags, into its record.  A
// record that would carry the empty or the no-transmit mark is refused.  1
// after a message.
[[nodiscard]] int commit_encode_row(DataContext& ctx, const Codec& c, CommitState& state, int row,
                                    const CommitRow& r, ChannelRecord& rec);

// Where a commit puts what it reads: the record of each channel 1-16, and,
// where the image counts them, one call per channel with a receive
// frequency.
struct CommitSink {
  std::function<void(int channel, const ChannelRecord& rec)> store;
  std::function<void()> count_channel;  // may be empty
};

// The commit of the 16 grid rows, for any image: every record is first
// cleared to 00000F0000000F00, then each row is read (the tones of a row
// without receive frequency too where the form says so), checked and stored
// in channel order.  Besides the field and band faults, a transmit frequency
// without receive frequency and a programmed row after an empty one are
// refused at the row's receive field: the decoder would drop or hide them.  0
// when every row was stored; 1 after a validation message, with the grid
// cursor on the failing field (the rows before it are stored, it and the
// rows after it are cleared).  A question may end the program.
[[nodiscard]] int commit_rows(DataContext& ctx, const Codec& c, const CommitSink& sink);

// The multi-mode commit: reads every row of the grid and rewrites the 16
// records of `page`, and its channel count.  0 when every row was stored; 1 after a validation
// message, with the grid cursor on the failing field (the rows before it are stored, it and the
// rows after it are empty).  A question may end the program.
[[nodiscard]] int page_commit(DataContext& ctx, const Codec& c, PersonalityImage& img, int page);

}  // namespace personality
