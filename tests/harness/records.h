// Channel records written as 16 hexadecimal digits, nibble 0 first, as the
// tests give them.
#pragma once

#include <string>

#include "personality/mm_image.h"

namespace harness {

inline personality::ChannelRecord record_of(const std::string& hex) {
  personality::ChannelRecord r{};
  for (int k = 0; k < 16; ++k)
    r[k] = static_cast<std::uint8_t>(std::stoi(hex.substr(k, 1), nullptr, 16));
  return r;
}

inline std::string hex_of(const personality::ChannelRecord& r) {
  std::string s;
  for (auto n : r) s += "0123456789ABCDEF"[n & 0xF];
  return s;
}

// The record of screen channel `channel` (1-16) of `page` in an image.
inline std::string page_record(const personality::PersonalityImage& img, int page, int channel) {
  personality::ChannelRecord r{};
  const std::uint8_t* p = img.record(page, personality::record_of_channel(channel));
  std::copy(p, p + personality::kNibblesPerRecord, r.begin());
  return hex_of(r);
}

inline void put_page_record(personality::PersonalityImage& img, int page, int channel,
                            const std::string& hex) {
  const personality::ChannelRecord r = record_of(hex);
  std::copy(r.begin(), r.end(), img.record(page, personality::record_of_channel(channel)));
}

}  // namespace harness
