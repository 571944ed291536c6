// The legacy 128-channel editor for whole-program tests.
#pragma once

#include <string>
#include <vector>

#include "legacy128/main.h"
#include "platform/terminal.h"
#include "platform/us_keyboard.h"
#include "tests/harness/picture.h"
#include "tests/harness/run.h"

namespace harness {

// The program body of edit-halcyon-sx128, for harness::run.
inline platform::ProgramBody legacy_body() {
  return legacy::editor_main;
}

// The empty record of the legacy image, and an image of 128 of them.
inline constexpr const char* kLegacyEmptyRecord = "00000F0000000F00";
inline std::string legacy_empty_image() {
  std::string s;
  for (int i = 0; i < 128; ++i) s += kLegacyEmptyRecord;
  return s;
}

// The options of a run whose personality file p.hex holds data.
inline RunOptions with_personality(const std::string& data) {
  RunOptions o;
  o.files["p.hex"] = data;
  return o;
}

// A whole run with a picture at each key the program reads (the legacy
// editor reads keys without asking first whether one is waiting).
inline PictureRun legacy_pictures(const std::vector<std::string>& args,
                                  const std::vector<unsigned>& keys, const RunOptions& o = {}) {
  return run_with_pictures(legacy_body(), args, keys, o, PictureMachine::When::KeyRead);
}
inline PictureRun legacy_pictures(const std::vector<std::string>& args, const std::string& keys,
                                  const RunOptions& o = {}) {
  return legacy_pictures(args, platform::keys(keys), o);
}

// Characters typed one by one, blanks included.
inline std::vector<unsigned> typed(const std::string& text) {
  std::vector<unsigned> keys;
  for (char c : text) keys.push_back(platform::key_for_char(c));
  return keys;
}

}  // namespace harness
