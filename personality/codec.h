// A deliverable's codec row: the radio model it serves, whose facts (bands,
// IF offsets, steps, record layout, tone method, decode steps)
// the model module holds, and what the program itself chooses on top of
// them.  The editor families pass their row in; the data layer never names
// a program.
#pragma once

#include <cstdint>

#include "personality/context.h"
#include "personality/models/model.h"
#include "personality/record_form.h"

namespace personality {

// The table CTCSS codec of a deliverable: the one code in which the programs
// differ, the one they give for 118 Hz.
struct CtcssTable {
  std::uint8_t code_118;
};

// What differs in the commit from one deliverable to the next.
struct CommitForm {
  bool clears_if_choice;  // the radio-IF question comes again in every commit
  bool parks_first;       // cursor parked at (25, 0) at the start, else after the last row
  bool asks_bandsplit;    // the first low-band receive frequency asks the bandsplit question
  bool reads_every_row;   // tones, STE and CCT of rows without receive frequency are read too
};

struct Codec {
  const Model& model;
  const RecordForm& record;  // the empty-channel and no-transmit marks
  const CctForm& cct;
  const BandForm& bands;  // band limits, the question band and the range codes
  CtcssTable ctcss;       // table-coded models only
  CommitForm commit;
  const MessageForm& messages;
};

}  // namespace personality
