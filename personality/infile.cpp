/*
 * Reads at most a given number of bytes of a binary file in one call, and ends the program when
 * opening or reading fails.
 */
#include "personality/infile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/exit.h"

namespace personality {

std::string personality_file_read(const std::string& path, std::size_t max_bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f)
    platform::program_exit(platform::EXIT_ERROR,
                           path + " could not be opened: " + std::strerror(errno));
  std::string data(max_bytes, '\0');
  const std::size_t got = std::fread(data.data(), 1, max_bytes, f);
  // Taken before fclose, which may itself change errno and so hide the reason of the read error.
  const int error = std::ferror(f) ? errno : 0;
  std::fclose(f);
  if (error != 0)
    platform::program_exit(platform::EXIT_ERROR,
                           path + " could not be read: " + std::strerror(error));
  data.resize(got);
  return data;
}

}  // namespace personality
