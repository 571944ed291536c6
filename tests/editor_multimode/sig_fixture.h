// A multi-mode run on the scripted machine for the signalling screens, which
// keeps a picture of the screen before every key read, so a test can look at
// what a person sees between keys: pictures[i] is the screen just before key
// i was read.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor_multimode/context.h"
#include "editor_multimode/deliverables.h"
#include "tests/harness/picture.h"

namespace sigtest {

constexpr std::uint8_t kPopup = 0x30;
constexpr std::uint8_t kHighlight = 0x4E;

struct SigRun {
  explicit SigRun(bool channels32 = false, int mode = 0) {
    run = std::make_unique<multimode::MmRun>(pc, multimode::kTrekr);
    run->scr.display_kind = 'C';
    run->scr.colours = {0x1F, 0x17, kPopup, kHighlight};
    if (channels32) run->img.radio_flags |= personality::RADIO_32_CHANNELS;
    run->current_mode = mode;
  }
  // Queues the keys; returns the index of the snapshot taken once they have
  // been handled (the screen seen before the next key).
  int keys(const std::string& script) {
    pc.push_keys(platform::keys(script));
    pushed += static_cast<int>(platform::keys(script).size());
    return pushed;
  }
  const harness::Picture& seen(int index) const {
    return pc.pictures.at(static_cast<std::size_t>(index));
  }
  personality::PersonalityImage& img() { return run->img; }
  std::uint8_t tone(int address) const { return run->img.tone_data[address - 0x400]; }

  harness::PictureMachine pc{harness::PictureMachine::When::KeyRead};
  std::unique_ptr<multimode::MmRun> run;
  int pushed = 0;
};

// The image's 512 tone bytes with the given addresses (400H-5FFH) set.
inline std::array<std::uint8_t, 512> tones_with(std::array<std::uint8_t, 512> base,
                                                const std::vector<std::pair<int, int>>& set) {
  for (auto [address, value] : set) base[address - 0x400] = static_cast<std::uint8_t>(value);
  return base;
}

}  // namespace sigtest
