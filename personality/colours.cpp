#include "personality/colours.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/exit.h"

namespace personality {

void defaults_read_colours(screen::Screen& s) {
  switch (screen::scr_get_video_mode(s)) {
    case 2: s.display_kind = 'B'; break;
    case 3: s.display_kind = 'C'; break;
    case 7: s.display_kind = 'M'; break;
    default: break;
  }
  std::FILE* f = std::fopen("PRG2.DEF", "rb");
  // The front-end reads this end as a normal one; say why on the way out.
  if (!f)
    platform::program_exit(platform::EXIT_SAVED,
                           std::string("PRG2.DEF could not be opened: ") + std::strerror(errno));
  unsigned char bytes[9] = {};
  std::size_t got = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  screen::ColourSet colours;  // monochrome defaults for what the file lacks
  std::uint16_t* words[] = {&colours.grid_field, &colours.main_window, &colours.popup,
                            &colours.highlight};
  for (int i = 0; i < 4; ++i) {
    std::size_t lo = 1 + 2 * i;
    if (got >= lo + 2) *words[i] = static_cast<std::uint16_t>(bytes[lo] | bytes[lo + 1] << 8);
  }
  s.colours = colours;
}

}  // namespace personality
