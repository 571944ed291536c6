// The 2048-byte personality image of the multi-mode radios, by PROM address.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "personality/channel_record.h"
#include "personality/record_source.h"

namespace personality {

constexpr int kImageSize = 2048;
constexpr int kPages = 8;
constexpr int kRecordsPerPage = 16;

// Scan types of ScanSelection.
constexpr std::uint8_t SCAN_NONE = 0;
constexpr std::uint8_t SCAN_FRONT_PROGRAMMABLE = 1;
constexpr std::uint8_t SCAN_FIXED_PRIORITY = 2;
constexpr std::uint8_t SCAN_PRIORITY_FOLLOWS_SELECTED = 4;
constexpr std::uint8_t SCAN_CG_NO_PRIORITY = 8;

// RadioFlags bits.
constexpr std::uint8_t RADIO_32_CHANNELS = 0x01;
constexpr std::uint8_t RADIO_VARIABLE_SQUELCH = 0x02;
constexpr std::uint8_t RADIO_NEW_PERSONALITY = 0x04;
constexpr std::uint8_t RADIO_CHANNEL_ALERT = 0x08;
constexpr std::uint8_t RADIO_DOWNLOADING = 0x10;

// ModeControl1 bits.
constexpr std::uint8_t MC1_INITIATE_MASK = 0x0F;    // what initiates the tone or code
constexpr std::uint8_t MC1_SIGNALLING_MASK = 0x30;  // signalling type, bits 4-5
constexpr int MC1_SIGNALLING_SHIFT = 4;
constexpr std::uint8_t MC1_HOME_CHANNEL = 0x40;  // clear: the mode uses a scan list
// ModeControl2 bits.
constexpr std::uint8_t MC2_OFF_HOOK_SCAN = 0x01;
constexpr std::uint8_t MC2_SCAN_LIST = 0x02;

struct PersonalityImage {
  // NibblePages: nibble k of record r of page p is element 256p + 16r + k.
  std::array<std::uint8_t, kImageSize> nibbles{};
  std::array<std::uint8_t, 512> tone_data{};        // 400H-5FFH
  std::array<std::uint8_t, 8> channel_counts{};     // 600H-607H, per page in memory
  std::array<std::uint8_t, 8> scan_selection{};     // 608H-60FH
  std::array<std::uint8_t, 8> priority1_channel{};  // 610H-617H
  std::array<std::uint8_t, 8> mode_control1{};      // 618H-61FH
  std::uint8_t radio_flags = 0;                     // 620H
  std::uint8_t number_modes = 0;                    // 621H
  std::uint8_t duration_first = 0;                  // 622H
  std::uint8_t tone_interval = 0;                   // 623H
  std::uint8_t duration_second = 0;                 // 624H
  std::array<std::uint8_t, 2> emergency_first{};    // 625H divider, 626H range
  std::array<std::uint8_t, 2> emergency_second{};   // 627H divider, 628H range
  std::uint8_t data_id_delay = 0;                   // 629H
  std::array<std::uint8_t, 6> reserved62a{};        // 62AH-62FH
  std::array<std::uint8_t, 8> home_channel{};       // 630H-637H
  std::array<std::uint8_t, 8> mode_control2{};      // 638H-63FH
  std::array<std::uint8_t, 192> reserved640{};      // 640H-6FFH
  std::array<std::uint8_t, 256> reserved700{};      // 700H-7FFH

  // A 32-channel file stores per-mode sums at 600H-603H (and 604H-607H are
  // outside every mode).  The reader splits each sum into the per-page
  // counts of the mode's two pages (channels 1-16 first) and keeps the file
  // bytes here: while the image is still in 32-channel mode, a mode none of
  // whose pages has been committed is written back with its byte as read,
  // and 604H-607H are written as read, so an untouched open-and-save keeps
  // 600H-607H.
  std::array<std::uint8_t, 8> counts_as_read{};
  bool counts_read_as_32 = false;        // the file was read with 32 channels per mode
  std::array<bool, 8> page_committed{};  // set once a commit of the page succeeded

  bool has_32_channels() const { return radio_flags & RADIO_32_CHANNELS; }
  int channels_per_mode() const { return has_32_channels() ? 32 : 16; }
  std::uint8_t* record(int page, int r) { return &nibbles[256 * page + 16 * r]; }
  const std::uint8_t* record(int page, int r) const { return &nibbles[256 * page + 16 * r]; }
};

// The 2048 file bytes of the image, in PROM address order.
std::string img_pack(const PersonalityImage& img);
// Fills a zero image from file bytes: bytes a short file lacks read as 0,
// bytes past 2048 are ignored.
void img_unpack(PersonalityImage& img, std::string_view file_bytes);

// Reads the personality file into a zero image.  Ends the program with
// EXIT_ERROR when the file cannot be opened or read.
void img_read_file(PersonalityImage& img, const std::string& path);

struct RecordForm;
// A 32-channel file keeps one count per mode, so reading can only guess how
// it falls on the mode's two pages.  Once the record form is known, each
// page's count is taken from its records instead: the channels the page
// shows, up to its first empty record, which is what a commit of the page
// counts.
void img_count_pages(PersonalityImage& img, const RecordForm& form);

// Records that page p has been committed: from now on its count is the one
// its commit counted.
inline void img_mark_committed(PersonalityImage& img, int page) {
  img.page_committed[page] = true;
}

// Fills a zero image with the defaults of a new personality, every record
// set to the deliverable's pattern.  For each page 0-7 it calls
// draw_frame(page), which draws the grid frame for that page and returns the
// mode it stands for; the mode's tables are then set.
void defaults_new_personality(PersonalityImage& img, const ChannelRecord& pattern,
                              const std::function<int(int page)>& draw_frame);

// NumberModes := the 1-based number of the highest page that holds
// channels.  With none, it keeps its value, or becomes 0 when zero_first.
void number_modes_recount(PersonalityImage& img, bool zero_first);

// The record of screen channel c (1-16) of a page, and the placing of one.
[[nodiscard]] ChannelRecord img_page_record(const PersonalityImage& img, int page, int channel);
void chan_store_record(PersonalityImage& img, int page, int channel, const ChannelRecord& rec);
// The records of one page, for page_decode.
[[nodiscard]] RecordSource page_records(const PersonalityImage& img, int page);

}  // namespace personality
