/*
 * Holds the image as text and converts only at its edges. File bytes are copied in and out
 * unchanged, without a check that they are hexadecimal digits; characters become numbers only when
 * nibbles, records or low bits are read, and become digits again when those are written. Record
 * access goes through the two nibble-run functions, at the row that record_of_channel gives.
 */
#include "personality/hex_image.h"

#include <algorithm>

#include "personality/grid_layout.h"
#include "personality/infile.h"

namespace personality {

namespace {

constexpr int kFileSizeWithChoice = kHexImageSize + 1;
constexpr unsigned kFlagBit = 0x8;  // bit 3 of a character with a value in the low bits
constexpr unsigned kLowBits = 0x7;

char choice_char(int if_choice) {
  return if_choice == 1 ? '1' : if_choice == 2 ? '2' : '0';
}

}  // namespace

std::uint16_t img_nibble(const HexImage& img, int k) {
  return grid_char_value(static_cast<std::uint8_t>(img.chars[k]));
}

void img_get_nibbles(const HexImage& img, int first, std::span<std::uint8_t> to) {
  // The mask keeps every element within 0-15, which img_hex_digit asserts when such a record is
  // written back.
  for (std::size_t q = 0; q < to.size(); ++q)
    to[q] = static_cast<std::uint8_t>(img_nibble(img, first + static_cast<int>(q)) & 0xF);
}

void img_put_nibbles(HexImage& img, int first, std::span<const std::uint8_t> from) {
  for (std::size_t q = 0; q < from.size(); ++q)
    img.chars[static_cast<std::size_t>(first) + q] = img_hex_digit(from[q]);
}

std::string img_pack(const HexImage& img, bool keeps_if_choice, int if_choice) {
  std::string out(img.chars.begin(), img.chars.end());
  if (keeps_if_choice) out.push_back(choice_char(if_choice));
  return out;
}

void img_unpack(HexImage& img, std::string_view bytes, bool keeps_if_choice, int& if_choice) {
  const std::size_t n = std::min<std::size_t>(bytes.size(), kHexImageSize);
  std::copy(bytes.begin(), bytes.begin() + n, img.chars.begin());
  // Without a kept answer the caller's if_choice is left untouched.
  if (!keeps_if_choice) return;
  // A file of 256 bytes or fewer yields a zero byte here, so an answer held before the load is
  // reset to 0.
  const char c = bytes.size() > kHexImageSize ? bytes[kHexImageSize] : '\0';
  if_choice = c == '1' ? 1 : c == '2' ? 2 : 0;
}

void img_read_file(HexImage& img, const std::string& path, bool keeps_if_choice, int& if_choice) {
  const std::size_t want = keeps_if_choice ? kFileSizeWithChoice : kHexImageSize;
  img_unpack(img, personality_file_read(path, want), keeps_if_choice, if_choice);
}

void img_new_personality(HexImage& img, const ChannelRecord& empty_row) {
  // Channels 1-16 take the 16 rows one each.
  for (int channel = 1; channel <= kHexRows; ++channel) img_put_record(img, channel, empty_row);
}

ChannelRecord img_record(const HexImage& img, int channel) {
  ChannelRecord rec{};
  img_get_nibbles(img, kNibblesPerRecord * record_of_channel(channel), rec);
  return rec;
}

void img_put_record(HexImage& img, int channel, const ChannelRecord& rec) {
  img_put_nibbles(img, kNibblesPerRecord * record_of_channel(channel), rec);
}

RecordSource img_records(const HexImage& img) {
  // The source refers to the image and copies nothing: the image must outlive it, and later
  // changes to the image show in what it returns.
  return [&img](int channel) { return img_record(img, channel); };
}

void img_merge_cct_time(HexImage& img, int cct_time_code) {
  img_put_low_bits(img, kCctTimeChar, static_cast<unsigned>(cct_time_code));
}

unsigned img_low_bits(const HexImage& img, int k) {
  return img_nibble(img, k) & kLowBits;
}

void img_put_low_bits(HexImage& img, int k, unsigned value) {
  // Writing 5 over "A" (10) keeps 8 and stores 8 | 5 = 13, the digit "D".
  const unsigned kept = img_nibble(img, k) & kFlagBit;
  img.chars[k] = img_hex_digit(kept | (value & kLowBits));
}

}  // namespace personality
