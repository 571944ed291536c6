// The seven single-personality programs for whole-program tests.
#pragma once

#include <string>
#include <vector>

#include "editor_single/deliverables.h"
#include "editor_single/main.h"
#include "personality/models/models.h"
#include "platform/terminal.h"

namespace harness {

inline const single::Deliverable* const kSingle[] = {
    &single::kHalcyonS, &single::kTrekr,   &single::kVestasWb, &single::kHalcyonSX,
    &single::kVestas,   &single::kVestasX, &single::kTrekr800};

// The program body of one single-personality deliverable, for harness::run.
inline platform::ProgramBody body(const single::Deliverable& d) {
  return [&d](platform::Machine& pc, const std::vector<std::string>& args) {
    single::editor_main(pc, d, args);
  };
}

// For codecs made for a test, which stand in for a model's image codec: a
// codec row to hand them (any model's facts, the row-layout messages), a
// copy of a program's row with one plugged in, and the body that runs such a
// copy.
inline const personality::Codec& any_codec_row() {
  namespace m = personality::models;
  static const personality::Codec row{
      m::trekr(), personality::kRecordEmpty000F, personality::kCctComputed, m::trekr_bands(),
      {0x98},     {false, true, false},          single::kRowLayoutMessages};
  return row;
}
inline single::Deliverable with_codec(const single::Deliverable& base,
                                      const single::ImageCodec& codec) {
  single::Deliverable row = base;
  row.codec = &codec;
  return row;
}
inline platform::ProgramBody body_of_copy(const single::Deliverable& row) {
  return [row](platform::Machine& pc, const std::vector<std::string>& args) {
    single::editor_main(pc, row, args);
  };
}

}  // namespace harness
