/*
 * Plays a prepared queue of key words to the program as its keyboard and gives the screen back as
 * text. An entry equal to kAltHeldEntry is no key but a moment with Alt held: key_waiting takes it
 * and shift_flags then reports it once. The functions at the end turn a script of words into such
 * a queue.
 */
#include "platform/scripted.h"

#include <cctype>
#include <map>
#include <sstream>

namespace platform {

bool ScriptedMachine::key_waiting() {
  // Throwing stops a polling loop that would otherwise never end; the message carries the bottom
  // screen row.
  if (keys_.empty()) {
    throw ScriptExhausted("the program asked for a key after the script ended (" + screen_line(24) +
                          ")");
  }
  if (keys_.front() == kAltHeldEntry) {
    keys_.pop_front();
    alt_now_ = true;
    // With this answer Machine::key_or_alt goes on to ask shift_flags, sees Alt and returns
    // 0x0001.
    return false;
  }
  return true;
}

KeyWord ScriptedMachine::read_key() {
  while (!keys_.empty() && keys_.front() == kAltHeldEntry) keys_.pop_front();
  if (keys_.empty()) {
    throw ScriptExhausted("the program read a key after the script ended (" + screen_line(24) +
                          ")");
  }
  KeyWord k = static_cast<KeyWord>(keys_.front());
  keys_.pop_front();
  return k;
}

std::uint8_t ScriptedMachine::shift_flags() {
  std::uint8_t flags = alt_now_ ? kShiftAlt : 0;
  // Cleared on reading, so one entry counts for one poll.
  alt_now_ = false;
  return flags;
}

std::string ScriptedMachine::text_at(int row, int col, int width) const {
  std::string s;
  for (int c = col; c < col + width && c < kCols; ++c) {
    std::uint8_t ch = cell_char(cell(row, c));
    // A zero character becomes a blank, so the text holds no NUL bytes.
    s.push_back(ch == 0 ? ' ' : static_cast<char>(ch));
  }
  return s;
}

std::string ScriptedMachine::screen_line(int row) const {
  return text_at(row, 0, kCols);
}

std::vector<std::string> ScriptedMachine::screen_lines() const {
  std::vector<std::string> lines;
  for (int r = 0; r < kRows; ++r) lines.push_back(screen_line(r));
  return lines;
}

unsigned key_by_name(const std::string& name) {
  static const std::map<std::string, unsigned> named = {
      {"Esc", 0x011B},   {"Enter", 0x1C0D}, {"Tab", 0x0F09},        {"BS", 0x0E08},
      {"Space", 0x3920}, {"F1", 0x3B00},    {"F2", 0x3C00},         {"F3", 0x3D00},
      {"F4", 0x3E00},    {"F5", 0x3F00},    {"F6", 0x4000},         {"F7", 0x4100},
      {"F8", 0x4200},    {"F9", 0x4300},    {"F10", 0x4400},        {"ShiftF1", 0x5400},
      {"Home", 0x4700},  {"Up", 0x4800},    {"PgUp", 0x4900},       {"Left", 0x4B00},
      {"Right", 0x4D00}, {"End", 0x4F00},   {"Down", 0x5000},       {"PgDn", 0x5100},
      {"Ins", 0x5200},   {"Del", 0x5300},   {"Alt", kAltHeldEntry},
  };
  auto it = named.find(name);
  if (it != named.end()) return it->second;
  if (name.size() == 1) return key_for_char(name[0]);
  if (name.size() == 2 && name[0] == '^' && std::isalpha(static_cast<unsigned char>(name[1]))) {
    // Control letters count from 1 in either case: ^C and ^c both give 3.
    return key_for_char(static_cast<char>(std::tolower(name[1]) - 'a' + 1));
  }
  throw std::invalid_argument("unknown key name: " + name);
}

std::vector<unsigned> keys(const std::string& script) {
  std::vector<unsigned> out;
  std::istringstream in(script);
  for (std::string word; in >> word;) {
    try {
      out.push_back(key_by_name(word));
    } catch (const std::invalid_argument&) {
      // An unknown word is typed letter by letter, so "abc" is three keys, and so is "esc", as
      // names are case-sensitive. Single characters and words starting with ^ stay errors.
      if (word.size() < 2 || word[0] == '^') throw;
      for (char ch : word) out.push_back(key_for_char(ch));
    }
  }
  return out;
}

}  // namespace platform
