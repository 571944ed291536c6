// The seven single-personality programs for whole-program tests.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "editor_single/deliverables.h"
#include "editor_single/main.h"
#include "platform/terminal.h"

namespace harness {

inline constexpr const auto& kSingle = single::kAll;

// The program body of one single-personality deliverable, for harness::run.
inline platform::ProgramBody body(const single::Deliverable& d) {
  return [&d](platform::Machine& pc, const std::vector<std::string>& args) {
    single::editor_main(pc, d, args);
  };
}

// For codecs made for a test, which stand in for a model's image codec: a
// copy of a program's row whose decode and commit are the test's, on the
// program's own codec row (its messages and empty record stay the
// program's), and the body that runs such a copy.
using TestDecode = decltype(single::ImageCodec::decode);
using TestCommit = decltype(single::ImageCodec::commit);
inline single::Deliverable with_codec(const single::Deliverable& base, TestDecode decode,
                                      TestCommit commit) {
  static std::deque<single::ImageCodec> codecs;  // the copies point at them
  codecs.push_back(
      single::ImageCodec{.codec = base.codec->codec, .decode = decode, .commit = commit});
  single::Deliverable row = base;
  row.codec = &codecs.back();
  return row;
}
inline platform::ProgramBody body_of_copy(const single::Deliverable& row) {
  return [row](platform::Machine& pc, const std::vector<std::string>& args) {
    single::editor_main(pc, row, args);
  };
}

// The row-layout programs, whose images hold one channel record per row.
inline const single::Deliverable* const kRowLayout[] = {
    &single::kTrekr, &single::kVestasWb, &single::kVestas, &single::kVestasX, &single::kTrekr800};

// A question that only answers, in a small box of its own: F1 1, F2 2, a
// typed Q ends the run with 0.  Tests put it where a row's codec asks a
// question, so they drive the questions by their keys whatever the
// program's own pop-up draws.
inline constexpr screen::ScreenText kAnswerLines[] = {{12, 22, "answer F1 or F2"}};
inline constexpr editor::Question kAnswerQuestion{
    .window = {screen::WindowKind::Shadowed, {15, 63, 11, 18}, screen::SLOT_POPUP},
    .paint = editor::Paint::Popup,
    .lines = kAnswerLines,
    .lines_at_cursor = false,
    .beep_other_keys = true,
};

// The row with kAnswerQuestion as the question its codec asks: the radio-IF
// question where the classifier has a question band, the bandsplit question
// where the commit asks it.
inline single::Deliverable answering(const single::Deliverable& d) {
  single::Deliverable row = d;
  if (d.codec->codec.bands.if_question_low != 0) row.if_question = &kAnswerQuestion;
  if (d.codec->codec.commit.asks_bandsplit) row.bandsplit_question = &kAnswerQuestion;
  return row;
}
inline platform::ProgramBody answering_body(const single::Deliverable& d) {
  return body_of_copy(answering(d));
}

// Image row of channel c (1-16) in a single-personality file: channel 16 is
// row 15, channel c row 15 - c.
inline std::string image_row(const std::string& file, int channel) {
  const std::size_t row = channel == 16 ? 15 : 15 - channel;
  return file.size() >= 16 * (row + 1) ? file.substr(16 * row, 16) : std::string();
}

}  // namespace harness
