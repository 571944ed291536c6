#include "platform/us_keyboard.h"

#include <map>

namespace platform {

// Scan codes of the US keyboard for the printable characters, by row.
KeyWord key_for_char(char ch) {
  static const std::map<char, int> scan = [] {
    std::map<char, int> m;
    auto row = [&m](const char* lower, const char* upper, int first) {
      for (int i = 0; lower[i]; ++i) {
        m[lower[i]] = first + i;
        m[upper[i]] = first + i;
      }
    };
    row("1234567890-=", "!@#$%^&*()_+", 0x02);
    row("qwertyuiop[]", "QWERTYUIOP{}", 0x10);
    row("asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E);
    row("\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B);
    m[' '] = 0x39;
    m['\r'] = 0x1C;
    m['\t'] = 0x0F;
    m['\b'] = 0x0E;
    m['\x1b'] = 0x01;
    return m;
  }();
  unsigned char u = static_cast<unsigned char>(ch);
  auto it = scan.find(ch);
  int sc = it == scan.end() ? 0 : it->second;
  if (u >= 1 && u <= 26 && ch != '\r' && ch != '\t' && ch != '\b') {
    // Ctrl-letter: the letter's scan code with ASCII 1-26.
    sc = scan.at(static_cast<char>('a' + u - 1));
  }
  return static_cast<KeyWord>(sc << 8 | u);
}

}  // namespace platform
