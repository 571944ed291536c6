// Where a channel's tones live, the entry reader of the signalling screens
// and the conversions of an entry into a count or a Type 90/99 tone code.
#include "editor_multimode/tone_entry.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

#include "personality/tone9099.h"
#include "screen/screen.h"

namespace multimode {

using namespace screen;

namespace {

constexpr int kToneAreaSize = 0x100;  // the tone-2 area follows the tone-1 area
constexpr int kGroupSize = 16;

bool is_c_space(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

bool is_digit(char ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

int sig_channels_per_mode(const MmRun& run) {
  return run.img.channels_per_mode();
}

ToneSlot sig_tone_slot(const MmRun& run, int channel) {
  int groups_per_mode = sig_channels_per_mode(run) / 8;
  return {groups_per_mode * run.current_mode + (channel - 1) / 8, 2 * ((channel - 1) % 8)};
}

int sig_tone_index(const MmRun& run, int channel, int tone) {
  ToneSlot slot = sig_tone_slot(run, channel);
  return (tone == 2 ? kToneAreaSize : 0) + kGroupSize * slot.group + slot.offset;
}

std::string sig_read_entry(MmRun& run, int row, int col, int length) {
  scr_print_at(run.scr, row, col, std::string(static_cast<std::size_t>(length), ' '));
  scr_set_cursor(run.scr, row, col);
  std::string text;
  while (static_cast<int>(text.size()) < length) {
    int ch = run.pc.console_getche();
    text.push_back(static_cast<char>(ch));
    if (ch == 0 && static_cast<int>(text.size()) == length) {
      // The scan-code half of this extended key would otherwise be the
      // first character of the next entry.
      (void)run.pc.console_getche();
      break;
    }
    if (ch == KEY_ESC) {
      // The echo of Escape is a control glyph; a blank reads better in a
      // field that is about to show its new value.
      scr_print(run.scr, "\b ");
    }
    if (ch == KEY_ENTER || ch == KEY_ESC) break;
  }
  return text;
}

long sig_entry_integer(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_c_space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT_MAX) value = INT_MAX;  // a 32-bit conversion saturates
  }
  return negative ? 0 : value;
}

unsigned sig_entry_tone_code(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_c_space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // The decimal form alone, rebuilt as digits.digits[e[-]digits] for a
  // conversion that no locale changes.  Entries are a few characters, so
  // the buffer never fills; a text that would fill it is no tone.
  std::array<char, 64> number{};
  std::size_t n = 0;
  bool full = false;
  auto put = [&](char ch) {
    if (n < number.size())
      number[n++] = ch;
    else
      full = true;
  };
  std::size_t digits = 0;
  for (; i < text.size() && is_digit(text[i]); ++i, ++digits) put(text[i]);
  if (digits == 0) put('0');
  put('.');
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && is_digit(text[i]); ++i, ++digits) put(text[i]);
  }
  put('0');
  if (digits == 0) return personality::tone9099_encode(0.0f);
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent_negative = text[j++] == '-';
    if (j < text.size() && is_digit(text[j])) {
      put('e');
      if (exponent_negative) put('-');
      for (; j < text.size() && is_digit(text[j]); ++j) put(text[j]);
    }
  }
  if (full) return 0;
  double hz = 0.0;
  auto result = std::from_chars(number.data(), number.data() + n, hz);
  // Far outside every tone range, and beyond what a float holds: no tone.
  constexpr double kBeyondEveryRange = 1.0e6;
  if (result.ec != std::errc() || !std::isfinite(hz) || hz > kBeyondEveryRange) return 0;
  if (negative) hz = 0.0;
  return personality::tone9099_encode(static_cast<float>(hz));
}

float sig_tone_hz(std::uint8_t divider, std::uint8_t range) {
  return personality::tone9099_decode(static_cast<unsigned>(range) * 256u + divider);
}

}  // namespace multimode
