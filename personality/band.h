// Band classes and range codes: which of the model's bands a frequency lies
// in, and the synthesizer sub-band code that its record carries.
#pragma once

#include "personality/context.h"
#include "personality/freq.h"
#include "personality/model.h"

namespace personality {

// The class of f in the classifier's numbering: BAND_EMPTY for 0, the band
// that holds f, or the form's class for anything else (BAND_INVALID, or 1 in
// the Vesta SX).  For a non-empty f of a model with a range classifier it writes
// the RangeCode through `range`; otherwise `range` is left as it was.  In the
// radio-IF question band it asks that question first (ctx.hooks.ask_radio_if),
// which may end the program; where the form makes the answer the class, a
// frequency there is of the class of the answer (BAND_INVALID without one).
[[nodiscard]] BandClass freq_band_class(DataContext& ctx, const BandForm& form, FreqValue f,
                                        RangeCode& range);

// Whether f lies in one of the bands the radio has.  A Vesta SX frequency
// outside 136-174 MHz and the UHF band is VHF-class but would read back as
// another frequency.
[[nodiscard]] bool freq_in_model_band(const BandForm& form, FreqValue f);

// The lowest frequency of class cls in the classifier, or 0 when it has no
// such band.
[[nodiscard]] FreqValue band_low_edge(const BandForm& form, BandClass cls);

// The RangeCode of a non-empty f under the answers held in ctx.
[[nodiscard]] RangeCode freq_range_code(const DataContext& ctx, const RangeForm& form, FreqValue f);

}  // namespace personality
