/*
 * Converts between the image's hexadecimal characters and the values the editor works with.
 * Channel records and mode settings share the one character array, so every access goes through a
 * computed index and a digit conversion. Writing a record replaces all 16 of its nibbles,
 * including any settings slot among them. The settings therefore live in their own arrays while
 * editing, and must be packed after the last record is written and unpacked after a file is read.
 */
#include "legacy128/image.h"

#include <algorithm>

#include "personality/grid_readers.h"
#include "personality/hex_image.h"
#include "personality/infile.h"

namespace legacy {

namespace {

// Settings slots: nibble 0 of records 0-3 (scan type), 4-7 (priority
// channel) and 8-11 (last channel) of mode 0, two modes a record; the CCT
// time in nibble 8 of record 15 of the mode itself.
constexpr int kScanTypeSlot = 0;
constexpr int kPrioritySlot = 64;
constexpr int kLastChannelSlot = 128;
constexpr int kSlotStride = 8;
constexpr int kCctSlotInMode = 248;

// Mode 3 gives 24, which is nibble 8 of record 1; even modes land on nibble 0.
int scan_slot(int mode) {
  return kScanTypeSlot + kSlotStride * mode;
}
int priority_slot(int mode) {
  return kPrioritySlot + kSlotStride * mode;
}
int last_channel_slot(int mode) {
  return kLastChannelSlot + kSlotStride * mode;
}
int cct_slot(int mode) {
  return kModeSize * mode + kCctSlotInMode;
}

constexpr std::int16_t kDefaultCctTime = 5;  // 3:00 minutes

// Channel 5 of mode 2 starts at 512 + 80 = 592, channel 16 of that mode at 512.
int first_char(int mode, int channel) {
  return kModeSize * mode + personality::kNibblesPerRecord * record_of_channel128(channel);
}

}  // namespace

std::uint16_t img_value(const HexImage128& img, int k) {
  return personality::grid_char_value(static_cast<std::uint8_t>(img.chars[k]));
}

// The range test comes before the cast because -1 would turn into a huge unsigned digit.
char settings_digit(int value) {
  return value >= 0 && value < 16 ? personality::img_hex_digit(static_cast<unsigned>(value)) : '0';
}

int img_highest_mode(const HexImage128& img) {
  return img_value(img, kHighestModeChar);
}

void img_set_highest_mode(HexImage128& img, int mode) {
  img.chars[kHighestModeChar] = settings_digit(mode);
}

// The remainder sends 16 to 0 and leaves 1-15 unchanged.
int record_of_channel128(int channel) {
  return channel % personality::kRecordsPerPage;
}

ChannelRecord img_record(const HexImage128& img, int mode, int channel) {
  ChannelRecord rec{};
  const int first = first_char(mode, channel);
  for (int k = 0; k < personality::kNibblesPerRecord; ++k)
    rec[k] = static_cast<std::uint8_t>(img_value(img, first + k) & 0xF);
  return rec;
}

void img_put_record(HexImage128& img, int mode, int channel, const ChannelRecord& rec) {
  const int first = first_char(mode, channel);
  for (int k = 0; k < personality::kNibblesPerRecord; ++k)
    img.chars[first + k] = personality::img_hex_digit(rec[k]);
}

// Emptying record 14 of mode 0 also puts 0 in the highest-mode character.
void defaults_new_personality(HexImage128& img, ModeSettings128& settings) {
  for (int mode = 0; mode < kModes; ++mode) {
    for (int channel = 1; channel <= personality::kRecordsPerPage; ++channel)
      img_put_record(img, mode, channel, kEmptyRecord128);
    settings.priority_channel[mode] = 0;
    settings.scan_type[mode] = PRIORITY_USER_PROGRAMMABLE;
    settings.last_channel[mode] = 0;
    settings.cct_time_code[mode] = kDefaultCctTime;
  }
}

void img_pack_mode_settings(HexImage128& img, const ModeSettings128& settings) {
  for (int mode = 0; mode < kModes; ++mode) {
    img.chars[scan_slot(mode)] = settings_digit(settings.scan_type[mode]);
    img.chars[priority_slot(mode)] = settings_digit(settings.priority_channel[mode]);
    // A last channel of -1 is stored as "0", so unpacking returns 0, the same as channel 1.
    img.chars[last_channel_slot(mode)] = settings_digit(settings.last_channel[mode]);
  }
  for (int mode = 0; mode < kModes; ++mode)
    img.chars[cct_slot(mode)] = settings_digit(settings.cct_time_code[mode]);
}

void img_unpack_mode_settings(const HexImage128& img, ModeSettings128& settings) {
  for (int mode = 0; mode < kModes; ++mode) {
    settings.scan_type[mode] = static_cast<std::int16_t>(img_value(img, scan_slot(mode)));
    settings.priority_channel[mode] =
        static_cast<std::int16_t>(img_value(img, priority_slot(mode)));
    settings.last_channel[mode] =
        static_cast<std::int16_t>(img_value(img, last_channel_slot(mode)));
    settings.cct_time_code[mode] = static_cast<std::int16_t>(img_value(img, cct_slot(mode)));
  }
}

// Only the characters change here; the settings arrays keep their old values until they are
// unpacked.
void img_read_file(HexImage128& img, const std::string& path) {
  const std::string bytes = personality::personality_file_read(path, kImage128Size);
  std::copy(bytes.begin(), bytes.end(), img.chars.begin());
}

// The view points into the image itself, so it must not outlive the image and shows later changes
// to it.
std::string_view img_bytes(const HexImage128& img) {
  return std::string_view(img.chars.data(), img.chars.size());
}

}  // namespace legacy
