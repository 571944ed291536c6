/*
 * Turns the outcome of a size-limited read into either the data or the end of the program, so
 * callers have no error result to test.
 */
#include "personality/infile.h"

#include <utility>

#include "platform/exit.h"
#include "platform/files.h"

namespace personality {

std::string personality_file_read(const std::string& path, std::size_t max_bytes) {
  platform::ReadOutcome outcome = platform::read_regular_file(path, max_bytes);
  switch (outcome.result) {
    case platform::ReadResult::Read: break;
    // The failing cases have no break: they rely on program_exit not returning.
    case platform::ReadResult::NotOpened:
      platform::program_exit(platform::EXIT_ERROR,
                             path + " could not be opened: " + outcome.reason());
    case platform::ReadResult::NotRegular:
      platform::program_exit(platform::EXIT_ERROR, path + " is " + outcome.reason());
    case platform::ReadResult::ReadFailed:
      platform::program_exit(platform::EXIT_ERROR,
                             path + " could not be read: " + outcome.reason());
  }
  // The data is a member of outcome, so without the move it would be copied.
  return std::move(outcome.data);
}

}  // namespace personality
