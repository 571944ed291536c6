// What the commit and the decoder share around the record layouts: the
// record encoder, which packs a channel through the model's layout, and for
// the layouts' decoders the decode step of a record's step code and the
// frequencies it gives the synthesizer numbers that a layout reads from its
// words and flags.
#pragma once

#include <cstdint>

#include "personality/codec.h"
#include "personality/decoded_channel.h"

namespace personality {

// Packs one channel into its record through the model's layout: the form's
// empty record for a channel without receive frequency, else the layout's
// record, marked as receive-only where it has no transmit frequency.
[[nodiscard]] ChannelRecord chan_encode_record(const Codec& c, const ChannelFields& f);

// Receive and transmit numbers as a layout reads them from its record.
struct Numbers {
  std::uint32_t rx, tx;
};

// The decode row of a record's step code: the model's row of that code, or
// its row for any other code (kAnyStepCode) where it has one; nullptr when
// the model reads no such code.
[[nodiscard]] const DecodeStep* decode_step(const Model& m, int code);
// Whether a record of this step code takes the IF of its receive frequency
// from the radio-IF (bandsplit) answer.
[[nodiscard]] bool decode_step_takes_answer(const Model& m, int code);

// The two frequencies of numbers n by decode step s: without a step (a step
// code the model never writes) the bare numbers.  The transmit number takes
// bit 15 where the step says the record keeps it and tx_extended says it is
// set; a step code that takes its IF from the answer adds `answer_add` to
// the receive frequency.  The step-11 band edge is the low edge of the
// codec's classifier.
void decode_frequencies(const Codec& c, const DecodeStep* s, Numbers n, bool tx_extended,
                        std::int32_t answer_add, DecodedChannel& ch);

}  // namespace personality
