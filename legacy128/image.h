// The legacy editor's image: the whole personality of the 128-channel
// Halcyon SX, 8 modes of 16 channels, as 2048 hexadecimal characters, one
// per nibble; the same characters are the personality file and TEMP.PRG.
// Four settings per mode are edited in arrays of their own and travel in
// nibbles 0 and 8 of the channel records, which the channels leave free.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "personality/mm_image.h"
#include "personality/record_form.h"

namespace legacy {

using personality::ChannelRecord;

constexpr int kModes = 8;
constexpr int kModeSize = 256;  // characters of one mode: 16 records of 16
constexpr int kImage128Size = kModes * kModeSize;

struct HexImage128 {
  // Character 256 m + 16 r + k holds nibble k of record r of mode m.  At
  // program start every character is a zero byte (which reads as 0).
  std::array<char, kImage128Size> chars{};
};

// What the scan option of a mode gives the priority to.
enum ScanPriorityMode : std::int16_t {
  PRIORITY_FIXED_CHANNEL = 0,
  PRIORITY_DISPLAYED_CHANNEL = 1,
  PRIORITY_USER_PROGRAMMABLE = 15,
};

// The settings of each mode, indexed by mode.
struct ModeSettings128 {
  std::array<std::int16_t, kModes> scan_type{};         // a ScanPriorityMode (or what a file held)
  std::array<std::int16_t, kModes> priority_channel{};  // fixed priority channel - 1
  std::array<std::int16_t, kModes>
      last_channel{};  // last channel with a receive frequency - 1; -1: none
  std::array<std::int16_t, kModes> cct_time_code{};  // 0-7: (code + 1) x 30 s
};

// The character that holds the highest mode in use (0-7).
constexpr int kHighestModeChar = 224;
// The highest mode as the image holds it (the character's value, 0-15),
// and written back as its digit.
[[nodiscard]] int img_highest_mode(const HexImage128& img);
void img_set_highest_mode(HexImage128& img, int mode);

// The value of character k, as the grid readers read a character.
[[nodiscard]] std::uint16_t img_value(const HexImage128& img, int k);
// The character of a settings value: "0"-"9", "A"-"F"; a value outside
// 0-15 (the last channel of a mode without channels) is written as "0".
[[nodiscard]] char settings_digit(int value);

// Channel c (1-15) of mode m is record c, channel 16 record 0.
[[nodiscard]] int record_of_channel128(int channel);
[[nodiscard]] ChannelRecord img_record(const HexImage128& img, int mode, int channel);
void img_put_record(HexImage128& img, int mode, int channel, const ChannelRecord& rec);

// The empty record 00000F0000000F00, that of the codec row's record form.
inline constexpr const ChannelRecord& kEmptyRecord128 = personality::kRecordEmpty000F.empty;

// A new personality: every record empty, every mode's settings the
// defaults (user-programmable priority, channel 1, 3:00 minutes).  The
// settings slots stay as the empty records leave them until the pack.
void defaults_new_personality(HexImage128& img, ModeSettings128& settings);
// The settings into their slots, and back.
void img_pack_mode_settings(HexImage128& img, const ModeSettings128& settings);
void img_unpack_mode_settings(const HexImage128& img, ModeSettings128& settings);

// Reads up to 2048 characters of the personality file into the image from
// offset 0; the characters a short file lacks stay as they were.  Ends the
// program with EXIT_ERROR, saying why, when the file cannot be read.
void img_read_file(HexImage128& img, const std::string& path);
// The file bytes of the image: its 2048 characters, nothing else.
[[nodiscard]] std::string_view img_bytes(const HexImage128& img);

}  // namespace legacy
