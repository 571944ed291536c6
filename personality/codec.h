// A deliverable's codec row: the radio model it serves, whose facts (bands,
// IF offsets, steps, record layout, tone method, decode steps)
// the model module holds, and what the program itself chooses on top of
// them.  The editor families pass their row in; the data layer never names
// a program.
#pragma once

#include <cstdint>

#include "personality/context.h"
#include "personality/model.h"
#include "personality/record_form.h"

namespace personality {

// The table CTCSS codec of a deliverable: the one code in which the programs
// differ, the one they give for 118 Hz.
struct CtcssTable {
  std::uint8_t code_118;
};

// When a commit reads the tone, STE and CCT fields of a row, which decides
// which message a row with two faults gets.
enum class TonesRead {
  ReceiveRows,  // only of a row with a receive frequency, once it is counted
  EveryRow,     // of every row, first: a tone fault before the row's own checks
  // Of every row, after a transmit frequency without receive frequency is
  // refused (the bank commits).
  EveryRowAfterTxCheck,
};

// What differs in the commit from one deliverable to the next.
struct CommitForm {
  bool clears_if_choice;  // the radio-IF question comes again in every commit
  bool parks_first;       // cursor parked at (25, 0) at the start, else after the last row
  bool asks_bandsplit;    // the first low-band receive frequency asks the bandsplit question
  TonesRead tones;
  // The records are cleared to the form's empty record before the first row
  // is read (the bank commits rebuild the image from empty halves), else to
  // 00000F0000000F00; either stays where a failing commit stops.
  bool clears_to_empty = false;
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
