// Page commit: the 16 grid rows read back, validated and encoded into
// channel records.  One driver walks the rows for every image; what differs
// between the families' commits is a field of the codec's commit form or of
// the model's record layout, and where the records go (and what is counted)
// is the image's sink.
#pragma once

#include <functional>

#include "personality/codec.h"
#include "personality/context.h"
#include "personality/mm_image.h"

namespace personality {

// Where a commit puts what it reads: the record of each channel 1-16, one
// call per channel with a receive frequency where the image counts them,
// and what the image writes once every row is stored.
struct CommitSink {
  std::function<void(int channel, const ChannelRecord& rec)> store;
  std::function<void(int channel)> count = {};  // may be empty
  std::function<void()> finish = {};            // may be empty
};

// The commit of the 16 grid rows, for any image.  Every record is first
// cleared (to the form's empty record where the commit form says so, else to
// 00000F0000000F00), then each row is read, checked and stored in channel
// order: its frequencies, classified against the page's class; its tone,
// STE and CCT fields when the commit form says (for every row or for rows
// with a receive frequency only); a row without receive frequency is stored
// as the empty record.  Besides the field and band faults, a transmit
// frequency without receive frequency is refused at the row's receive
// field, the decoder would drop it; and where the layout's decoder ends at
// the first empty channel, so is a programmed row after an empty one,
// which it would hide.  Then the step rule, the IF offset and the words of
// the model go into the layout's record.  0 when every row was stored; 1
// after a validation message, with the grid cursor on the failing field
// (the rows before it are stored, it and the rows after it are cleared).  A
// question may end the program.
[[nodiscard]] int commit_rows(DataContext& ctx, const Codec& c, const CommitSink& sink);

// The multi-mode commit: reads every row of the grid and rewrites the 16
// records of `page`, and its channel count.  0 when every row was stored; 1
// after a validation message, with the grid cursor on the failing field (the
// rows before it are stored, it and the rows after it are empty).  A
// question may end the program.
[[nodiscard]] int page_commit(DataContext& ctx, const Codec& c, PersonalityImage& img, int page);

}  // namespace personality
