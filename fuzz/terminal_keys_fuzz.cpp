// The terminal back end's key reader: input as curses hands it on in, BIOS
// key words out.  Each input byte is one piece of input:
//   FFh       nothing arrived in time (a pause in the input);
//   FEh k     the curses key code KEY_MIN + k (a key curses recognised);
//   FDh h l   the wide character h * 256 + l;
//   any other the character of that code.
// Checks: the reader takes every piece of input and gives no word more than
// pieces it took; each word is a key a PC keyboard has (nonzero, its ASCII
// byte 0 or 01h-7Fh).
#define NCURSES_NOMACROS
#include <curses.h>

#include <cstdint>
#include <deque>

#include "fuzz/fuzz_support.h"
#include "platform/terminal_detail.h"

namespace {

using platform::terminal::RawInput;

std::deque<RawInput> raw_inputs(fuzz::Bytes in) {
  std::deque<RawInput> out;
  while (in.left() != 0) {
    const std::uint8_t b = in.take();
    if (b == 0xFF) {
      out.push_back({RawInput::kNone, 0});
    } else if (b == 0xFE) {
      out.push_back({RawInput::kKey, KEY_MIN + in.take()});
    } else if (b == 0xFD) {
      const int wide = in.take() << 8;
      out.push_back({RawInput::kChar, wide | in.take()});
    } else {
      out.push_back({RawInput::kChar, b});
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::deque<RawInput> pending = raw_inputs(fuzz::Bytes(data, size));
  const std::size_t pieces = pending.size();
  platform::terminal::KeyReader reader([&pending](int) {
    if (pending.empty()) return RawInput{};
    RawInput in = pending.front();
    pending.pop_front();
    return in;
  });

  // Each read takes at least one piece while any is left, or the one piece
  // it kept back for the next read, so at most twice as many reads as
  // pieces take them all; two reads that give nothing after the last piece
  // leave nothing kept.
  std::size_t words = 0;
  std::size_t reads = 0;
  for (int idle = 0; idle < 2;) {
    if (++reads > 2 * pieces + 4) fuzz::fail("the reader reads on without taking input");
    const std::optional<platform::KeyWord> w = reader.next(-1);
    if (!w) {
      idle = pending.empty() ? idle + 1 : 0;
      continue;
    }
    idle = 0;
    ++words;
    const std::uint8_t ascii = *w & 0xFF;
    if (*w == 0 || ascii > 0x7F) fuzz::fail("the reader gave the key word %04Xh", *w);
  }
  if (!pending.empty()) fuzz::fail("input was left unread");
  if (words > pieces) fuzz::fail("%zu key words from %zu pieces of input", words, pieces);
  return 0;
}
