// The colour file PRG2.DEF and the screens drawn in its colours.
//   byte 0    bits 0-1 the video mode (3, 2, 7, 3), bit 2 no PRG2.DEF at all;
//   the rest  PRG2.DEF.
// Checks: without the file the reader ends the run with status 2, saying
// so; with it, the main window, a shadowed pop-up and a highlight are drawn
// in the file's colours on the display kind of the video mode, and closing
// the pop-up gives back the screen under it; every attribute on the screen
// has a terminal style within the terminal's colours.
#include <array>
#include <bitset>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "personality/colours.h"
#include "platform/exit.h"
#include "platform/scripted.h"
#include "platform/terminal_detail.h"
#include "screen/screen.h"

namespace {

constexpr int kVideoModes[] = {3, 2, 7, 3};

std::array<platform::Cell, platform::kRows * platform::kCols> cells(const platform::Machine& pc) {
  std::array<platform::Cell, platform::kRows * platform::kCols> out{};
  for (int i = 0; i < platform::kRows * platform::kCols; ++i) out[i] = pc.cell_at(i);
  return out;
}

void check_styles(const platform::Machine& pc) {
  using platform::terminal::ColourDepth;
  std::bitset<256> seen;
  for (int i = 0; i < platform::kRows * platform::kCols; ++i) {
    seen.set(platform::cell_attr(pc.cell_at(i)));
  }
  for (int attr = 0; attr < 256; ++attr) {
    if (!seen[attr]) continue;
    for (ColourDepth depth : {ColourDepth::kNone, ColourDepth::k8, ColourDepth::k16}) {
      const auto st = platform::terminal::cell_style(static_cast<std::uint8_t>(attr), depth);
      const short colours = depth == ColourDepth::k16 ? 16 : 8;
      if (st.coloured != (depth != ColourDepth::kNone) || st.fg < 0 || st.fg >= colours ||
          st.bg < 0 || st.bg >= 8) {
        fuzz::fail("attribute %02Xh has no terminal style", attr);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDir dir;
  fuzz::Bytes in(data, size);
  const std::uint8_t how = in.take();
  const bool missing = how & 4;
  dir.put("PRG2.DEF", missing ? std::nullopt : std::optional(in.rest()));

  platform::ScriptedMachine pc(kVideoModes[how & 3]);
  screen::Screen s(pc);
  try {
    fuzz::ScratchDir::Inside inside(dir);
    personality::defaults_read_colours(s);
  } catch (const platform::ProgramExit& e) {
    if (!missing || e.status != platform::EXIT_ERROR ||
        e.message != "PRG2.DEF could not be opened: No such file or directory") {
      fuzz::fail("reading the colour file ended the run with %d (%s)", e.status, e.message.c_str());
    }
    return 0;
  }
  if (missing) fuzz::fail("the run went on without PRG2.DEF");

  screen::scr_window(s, 1, 78, 4, 23, s.colours.main_window, screen::WIN_OPEN, screen::SLOT_MAIN);
  screen::scr_fill_rect(s, 8, 16, 6, 22, s.colours.grid_field);
  const auto under = cells(pc);
  screen::scr_shadow_window(s, 20, 60, 8, 16, s.colours.popup, screen::WIN_OPEN,
                            screen::SLOT_POPUP);
  screen::scr_put_string(s, 9, 22, "Select Radio IF");
  screen::scr_highlight_field(s, 10, 22, 8, screen::HILITE_ON);
  check_styles(pc);
  screen::scr_highlight_field(s, 10, 22, 8, screen::HILITE_OFF);
  screen::scr_shadow_window(s, 20, 60, 8, 16, s.colours.popup, screen::WIN_CLOSE,
                            screen::SLOT_POPUP);
  if (cells(pc) != under) fuzz::fail("closing the pop-up did not give the screen back");
  check_styles(pc);
  return 0;
}
