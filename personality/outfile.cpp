/*
 * Hands each save to the platform's whole-file writer and turns a failed outcome into the sentence
 * the user reads.
 */
#include "personality/outfile.h"

namespace personality {

OutfileOutcome outfile_save(const std::string& path, std::string_view data) {
  return platform::write_file_whole(path, data);
}

std::string outfile_failure_text(const std::string& name, const OutfileOutcome& outcome) {
  // Delegates so that both overloads keep one wording.
  return outfile_failure_text(name, outcome.reason());
}

std::string outfile_failure_text(const std::string& name, std::string_view reason) {
  return name + " could not be written: " + std::string(reason);
}

}  // namespace personality
