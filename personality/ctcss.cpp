// The computed and the table CTCSS codecs.
#include "personality/ctcss.h"

#include <algorithm>
#include <iterator>

#include "personality/messages.h"

namespace personality {
namespace {

constexpr ToneValue kMinTone = 670;
constexpr ToneValue kMaxTone = 2300;

// The codes of the listed tones (both sides, and 0BBH), which read back as
// the listed tone exactly rather than as the formula's approximation.
struct ExactCode {
  std::uint16_t code;
  ToneValue tone;
};
constexpr ExactCode kExact[] = {
    {0x071, 670},  {0x0D3, 719},  {0x0E3, 719},  {0x023, 744},  {0x064, 770},  {0x074, 770},
    {0x0B5, 797},  {0x0C5, 797},  {0x015, 825},  {0x066, 854},  {0x076, 854},  {0x0C7, 885},
    {0x037, 915},  {0x098, 948},  {0x0A8, 948},  {0x028, 974},  {0x038, 974},  {0x0C9, 1000},
    {0x039, 1035}, {0x049, 1035}, {0x0BA, 1072}, {0x03A, 1109}, {0x0BB, 1148}, {0x0CB, 1148},
    {0x04B, 1188}, {0x0DC, 1230}, {0x06C, 1273}, {0x00C, 1318}, {0x0FD, 1318}, {0x09D, 1365},
    {0x03D, 1413}, {0x0DE, 1462}, {0x07E, 1514}, {0x01E, 1567}, {0x02E, 1567}, {0x0CF, 1622},
    {0x07F, 1679}, {0x02F, 1738}, {0x1D0, 1799}, {0x180, 1862}, {0x130, 1928}, {0x140, 1928},
    {0x1D1, 2035}, {0x181, 2107}, {0x191, 2107},
};

// The tone list of the table codec, by position 1-33; the whole hertz typed
// for a tone is its integer part.
constexpr ToneValue kList[kCtcssListSize] = {
    670,  719,  744,  770,  797,  825,  854,  885,  915,  948,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462,
    1514, 1567, 1622, 1679, 1738, 1799, 1862, 1928, 2035, 2107, 974,
};
constexpr int kPosition118 = 16;

constexpr std::uint16_t swap_nibbles(int position) {
  return static_cast<std::uint16_t>((position & 0x0F) * 16 + (position >> 4));
}

}  // namespace

CtcssCode ctcss_encode(DataContext& ctx, int kind, ToneValue tone, int channel, int column,
                       std::uint16_t& half) {
  half = 0;
  if (tone < kMinTone || tone > kMaxTone) {
    msg_ctcss_invalid(ctx, channel, column);
    return CODEC_ERROR;
  }
  // Band r of the divider q and the step count s of 5 divider units above
  // the band's base.
  const std::int32_t q = 10'000'000 / (8 * static_cast<std::int32_t>(tone));
  const std::int32_t e = (q - 70) / 80;
  std::int32_t r = 23 - e;
  const double f = 10'000'000.0 / (8.0 * tone);
  const double base = 80.0 * e + 70.0;
  std::int32_t s;
  if (kind == CTCSS_TRANSMIT) {
    const double x = (f - base) * 0.4;
    std::int32_t i = static_cast<std::int32_t>(x);
    if (x - i >= 0.5) ++i;
    s = i / 2;
    if (i % 2) half = CTCSS_HALF_STEP;
  } else {
    s = static_cast<std::int32_t>((f - base) * 0.2 + 0.5);
  }
  // A divider at the top of its band is the base of the band below; 16 steps
  // would carry into the band bits.
  if (s >= 16) {
    r -= 1;
    s = 0;
    half = 0;
  }
  return static_cast<CtcssCode>((r > 15 ? 0x100 : 0) + (r & 0x0F) + 16 * s);
}

ToneValue ctcss_decode(std::uint16_t code) {
  const std::int32_t c = code & 0x1FF;
  for (const ExactCode& x : kExact)
    if (x.code == c) return x.tone;
  const std::int32_t n = (c & 0x0F) * 16 + (c & 0xF0) / 16 + (c & 0x100);
  const std::int32_t m = (n & 0x1F0) - (n & 0x0F) + 15;
  const std::int32_t d = ((24 - m) * 2682) / 100 + 10000;
  const std::int32_t v = (67'020'000 / d) / 10;
  if (v == 654) return 0;
  return static_cast<ToneValue>(v & 0xFFFF);
}

ToneValue ctcss_list_tone(int position) {
  return position >= 1 && position <= kCtcssListSize ? kList[position - 1] : 0;
}

CtcssTableCode ctcss_encode(DataContext& ctx, const CtcssTable& table, std::uint16_t tone_hz,
                            int channel, int column) {
  if (tone_hz == 0) return 0;
  const auto* it = std::find_if(std::begin(kList), std::end(kList),
                                [&](ToneValue t) { return t / 10 == tone_hz; });
  if (it == std::end(kList)) {
    msg_ctcss_invalid(ctx, channel, column);
    return CODEC_ERROR;
  }
  const int position = static_cast<int>(it - std::begin(kList)) + 1;
  if (position == kPosition118) return table.code_118;
  return swap_nibbles(position);
}

}  // namespace personality
