// Band classifier and range-code tables of the row-per-channel models.
#include "personality/band.h"

namespace personality {
namespace {

// Both edges count as inside, and the first match in table order wins where bands touch or
// overlap. Null means no band holds f.
const BandLimit* band_holding(const BandForm& form, FreqValue f) {
  for (const BandLimit& b : form.limits)
    if (f >= b.low && f <= b.high) return &b;
  return nullptr;
}

// Picks the row of by_answer. An answer outside 0 to 2, or a form that depends on neither
// question, falls back to row 0.
int range_answer(const DataContext& ctx, RangeChoice choice) {
  int answer = 0;
  if (choice == RangeChoice::Bandsplit) answer = ctx.bandsplit_choice;
  if (choice == RangeChoice::RadioIf) answer = ctx.if_choice;
  return answer >= 0 && answer <= 2 ? answer : 0;
}

}  // namespace

// The last step at or below f wins, so steps must ascend: with steps from 100 and 200, 150 takes
// the first code and 250 the second. Common steps run last and override the answer's; below every
// step the code is 0.
RangeCode freq_range_code(const DataContext& ctx, const RangeForm& form, FreqValue f) {
  RangeCode range = 0;
  auto reach = [&](std::span<const RangeStep> steps) {
    for (const RangeStep& s : steps)
      if (f >= s.from) range = s.code;
  };
  reach(form.by_answer[range_answer(ctx, form.choice)]);
  reach(form.common);
  return range;
}

BandClass freq_band_class(DataContext& ctx, const BandForm& form, FreqValue f, RangeCode& range) {
  if (f == 0) return BAND_EMPTY;
  const bool asks =
      form.if_question_low != 0 && f >= form.if_question_low && f <= form.if_question_high;
  // Asked before the range code is worked out, since that code can depend on the answer.
  if (asks && ctx.hooks.ask_radio_if) ctx.hooks.ask_radio_if();
  if (asks && form.answer_is_class)
    return ctx.if_choice == 1 || ctx.if_choice == 2 ? static_cast<BandClass>(ctx.if_choice)
                                                    : BAND_INVALID;
  if (form.range) range = freq_range_code(ctx, *form.range, f);
  const BandLimit* b = band_holding(form, f);
  return b ? b->cls : form.outside;
}

// Returns the first match, so bands sharing a class must be listed lowest first.
FreqValue band_low_edge(const BandForm& form, BandClass cls) {
  for (const BandLimit& b : form.limits)
    if (b.cls == cls) return b.low;
  return 0;
}

bool freq_in_model_band(const BandForm& form, FreqValue f) {
  return band_holding(form, f) != nullptr;
}

}  // namespace personality
