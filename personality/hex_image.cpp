#include "personality/hex_image.h"

#include <algorithm>

#include "personality/grid_readers.h"
#include "personality/infile.h"

namespace personality {

namespace {

constexpr int kFileSizeWithChoice = kHexImageSize + 1;

char choice_char(int if_choice) {
  return if_choice == 1 ? '1' : if_choice == 2 ? '2' : '0';
}

int row_of_channel(int channel) {
  return record_of_channel(channel);
}

}  // namespace

std::uint16_t img_nibble(const HexImage& img, int k) {
  return grid_char_value(static_cast<std::uint8_t>(img.chars[k]));
}

std::string img_pack(const HexImage& img, bool keeps_if_choice, int if_choice) {
  std::string out(img.chars.begin(), img.chars.end());
  if (keeps_if_choice) out.push_back(choice_char(if_choice));
  return out;
}

void img_unpack(HexImage& img, std::string_view bytes, bool keeps_if_choice, int& if_choice) {
  const std::size_t n = std::min<std::size_t>(bytes.size(), kHexImageSize);
  std::copy(bytes.begin(), bytes.begin() + n, img.chars.begin());
  if (!keeps_if_choice) return;
  const char c = bytes.size() > kHexImageSize ? bytes[kHexImageSize] : '\0';
  if_choice = c == '1' ? 1 : c == '2' ? 2 : 0;
}

void img_read_file(HexImage& img, const std::string& path, bool keeps_if_choice, int& if_choice) {
  const std::size_t want = keeps_if_choice ? kFileSizeWithChoice : kHexImageSize;
  img_unpack(img, personality_file_read(path, want), keeps_if_choice, if_choice);
}

void img_new_personality(HexImage& img, const ChannelRecord& empty_row) {
  for (int r = 0; r < kHexRows; ++r)
    for (int k = 0; k < kNibblesPerRecord; ++k)
      img.chars[kNibblesPerRecord * r + k] = img_hex_digit(empty_row[k]);
}

ChannelRecord img_record(const HexImage& img, int channel) {
  ChannelRecord rec{};
  const int first = kNibblesPerRecord * row_of_channel(channel);
  for (int k = 0; k < kNibblesPerRecord; ++k)
    rec[k] = static_cast<std::uint8_t>(img_nibble(img, first + k) & 0xF);
  return rec;
}

void img_put_record(HexImage& img, int channel, const ChannelRecord& rec) {
  const int first = kNibblesPerRecord * row_of_channel(channel);
  for (int k = 0; k < kNibblesPerRecord; ++k) img.chars[first + k] = img_hex_digit(rec[k]);
}

RecordSource img_records(const HexImage& img) {
  return [&img](int channel) { return img_record(img, channel); };
}

void img_merge_cct_time(HexImage& img, int cct_time_code) {
  const unsigned kept = img_nibble(img, kCctTimeChar) & 0x8;
  img.chars[kCctTimeChar] = img_hex_digit(kept | (static_cast<unsigned>(cct_time_code) & 0x7));
}

}  // namespace personality
