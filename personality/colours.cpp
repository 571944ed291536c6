#include "personality/colours.h"

#include <string>

#include "personality/infile.h"

namespace personality {

namespace {

// One ignored byte, then four little-endian colour words.
constexpr std::size_t kColourFileSize = 9;

}  // namespace

void defaults_read_colours(screen::Screen& s) {
  switch (screen::scr_get_video_mode(s)) {
    case 2: s.display_kind = 'B'; break;
    case 3: s.display_kind = 'C'; break;
    case 7: s.display_kind = 'M'; break;
    default: break;
  }
  // Nothing has been edited or written when this file is missing, so the
  // front-end is told the run failed, and why.
  const std::string bytes = personality_file_read("PRG2.DEF", kColourFileSize);
  screen::ColourSet colours;  // monochrome defaults for what the file lacks
  std::uint16_t* words[] = {&colours.grid_field, &colours.main_window, &colours.popup,
                            &colours.highlight};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t lo = 1 + 2 * i;
    if (bytes.size() >= lo + 2) {
      *words[i] = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[lo]) |
                                             static_cast<unsigned char>(bytes[lo + 1]) << 8);
    }
  }
  s.colours = colours;
}

}  // namespace personality
