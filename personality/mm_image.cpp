/*
 * Maps the multi-mode image between its memory form, one nibble per element and one channel count
 * per page, and the 2048 packed file bytes. Packing and unpacking walk the same list of areas, so
 * both directions agree on the addresses. For a file with 32 channels per mode, unpacking first
 * splits each count by guess, img_count_pages then recounts from the records, and packing writes
 * the byte as read until one of the mode's pages is committed.
 */
#include "personality/mm_image.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "personality/infile.h"
#include "personality/outfile.h"
#include "personality/record_form.h"
#include "platform/exit.h"

namespace personality {

namespace {

// Two nibbles to a byte: the 2048 nibbles of the eight pages fill 000H-3FFH.
constexpr int kChannelBytes = 1024;
constexpr int kModes32 = 4;

// The areas behind the channel data, in file order.  ChannelCounts is not
// among them: its file form depends on the channels per mode.
template <typename Image, typename Byte>
std::vector<std::span<Byte>> areas_after_counts(Image& img) {
  // Position in this list is the file address: the areas follow 607H without gaps and end at 7FFH.
  // Leaving out or resizing one, even a reserved one, would shift all that come after it.
  return {
      std::span<Byte>(img.scan_selection),    std::span<Byte>(img.priority1_channel),
      std::span<Byte>(img.mode_control1),     std::span<Byte>(&img.radio_flags, 1),
      std::span<Byte>(&img.number_modes, 1),  std::span<Byte>(&img.duration_first, 1),
      std::span<Byte>(&img.tone_interval, 1), std::span<Byte>(&img.duration_second, 1),
      std::span<Byte>(img.emergency_first),   std::span<Byte>(img.emergency_second),
      std::span<Byte>(&img.data_id_delay, 1), std::span<Byte>(img.reserved62a),
      std::span<Byte>(img.home_channel),      std::span<Byte>(img.mode_control2),
      std::span<Byte>(img.reserved640),       std::span<Byte>(img.reserved700),
  };
}

// The eight bytes of 600H-607H as the writer puts them.
std::array<std::uint8_t, 8> counts_for_file(const PersonalityImage& img) {
  if (!img.has_32_channels()) return img.channel_counts;
  std::array<std::uint8_t, 8> out{};
  for (int m = 0; m < kModes32; ++m) {
    // Mode m owns pages 2m and 2m + 1; a commit of either one makes the byte as read stale.
    bool untouched = !img.page_committed[2 * m] && !img.page_committed[2 * m + 1];
    // Page counts of 16 and 4 are written as 20. The byte as read is preferred for an untouched
    // mode because the recounted pages need not add up to it.
    out[m] =
        img.counts_read_as_32 && untouched
            ? img.counts_as_read[m]
            : static_cast<std::uint8_t>(img.channel_counts[2 * m] + img.channel_counts[2 * m + 1]);
  }
  // An image that was not read as 32-channel has no bytes to preserve here, so 604H-607H become 0.
  for (int i = kModes32; i < 8; ++i) out[i] = img.counts_read_as_32 ? img.counts_as_read[i] : 0;
  return out;
}

}  // namespace

std::string img_pack(const PersonalityImage& img) {
  std::string out;
  out.reserve(kImageSize);
  for (int b = 0; b < 4; ++b) {
    for (int k = 0; k < 256; ++k) {
      // A file byte pairs the same position of two neighbouring pages: the even page gives the low
      // nibble, the odd page the high one. Nibbles 5 and 0AH pack to A5H.
      int low = img.nibbles[512 * b + k] & 0x0F;
      int high = img.nibbles[512 * b + 256 + k] << 4;
      out.push_back(static_cast<char>((high | low) & 0xFF));
    }
  }
  out.append(img.tone_data.begin(), img.tone_data.end());
  auto counts = counts_for_file(img);
  out.append(counts.begin(), counts.end());
  for (auto area : areas_after_counts<const PersonalityImage, const std::uint8_t>(img)) {
    out.append(area.begin(), area.end());
  }
  return out;
}

void img_unpack(PersonalityImage& img, std::string_view file_bytes) {
  std::string bytes(file_bytes.substr(0, kImageSize));
  // Padding to full size lets the reads below run to the last address without a length check.
  bytes.resize(kImageSize, '\0');
  // The cast keeps bytes from 80H up positive where char is signed.
  auto byte = [&](int offset) { return static_cast<std::uint8_t>(bytes[offset]); };

  for (int b = 0; b < 4; ++b) {
    for (int k = 0; k < 256; ++k) {
      std::uint8_t v = byte(256 * b + k);
      img.nibbles[512 * b + k] = v & 0x0F;
      img.nibbles[512 * b + 256 + k] = v >> 4;
    }
  }
  int offset = kChannelBytes;
  for (auto& t : img.tone_data) t = byte(offset++);
  for (auto& c : img.counts_as_read) c = byte(offset++);
  for (auto area : areas_after_counts<PersonalityImage, std::uint8_t>(img)) {
    for (auto& v : area) v = byte(offset++);
  }

  // This has to follow the area loop, which is what fills radio_flags.
  img.counts_read_as_32 = img.has_32_channels();
  img.page_committed = {};
  if (!img.counts_read_as_32) {
    img.channel_counts = img.counts_as_read;
    return;
  }
  // A first guess, until img_count_pages looks at the records: channels 1-16
  // of a mode are on its first page, 17-32 on its second.
  img.channel_counts = {};
  for (int m = 0; m < kModes32; ++m) {
    // A sum of 20 splits into 16 and 4, a sum of 10 into 10 and 0. A sum above 32 gives 16 and 16,
    // while counts_as_read still holds the original byte.
    int sum = img.counts_as_read[m];
    img.channel_counts[2 * m] = static_cast<std::uint8_t>(std::min(sum, 16));
    img.channel_counts[2 * m + 1] = static_cast<std::uint8_t>(std::clamp(sum - 16, 0, 16));
  }
}

void img_read_file(PersonalityImage& img, const std::string& path) {
  img_unpack(img, personality_file_read(path, kImageSize));
}

void defaults_new_personality(PersonalityImage& img, const ChannelRecord& pattern,
                              const std::function<int(int page)>& draw_frame) {
  // Clearing the 32-channel bit makes a new personality start with 16 channels per mode.
  img.radio_flags =
      static_cast<std::uint8_t>((img.radio_flags & ~RADIO_32_CHANNELS) | RADIO_VARIABLE_SQUELCH |
                                RADIO_NEW_PERSONALITY | RADIO_CHANNEL_ALERT | RADIO_DOWNLOADING);
  img.duration_first = 0x8A;
  img.duration_second = 0x0C;
  img.tone_interval = 0x01;
  img.data_id_delay = 2;
  for (int page = 0; page < kPages; ++page) {
    for (int r = 0; r < kRecordsPerPage; ++r)
      std::copy(pattern.begin(), pattern.end(), img.record(page, r));
    // The tables below are indexed by the mode the callback returns, not by the page.
    int m = draw_frame(page);
    // Scan list, no off-hook scan; no initiate option, no signalling, scan list.
    img.mode_control2[m] = static_cast<std::uint8_t>(
        (img.mode_control2[m] & ~(MC2_OFF_HOOK_SCAN | MC2_SCAN_LIST)) | MC2_SCAN_LIST);
    img.scan_selection[m] = SCAN_CG_NO_PRIORITY;
    img.channel_counts[m] = 0;
    img.priority1_channel[m] = 0;
    img.home_channel[m] = 0;
    // With the home channel bit clear, the mode uses its scan list, in step with MC2_SCAN_LIST set
    // above.
    img.mode_control1[m] &=
        static_cast<std::uint8_t>(~(MC1_INITIATE_MASK | MC1_SIGNALLING_MASK | MC1_HOME_CHANNEL));
  }
}

void number_modes_recount(PersonalityImage& img, bool zero_first) {
  if (zero_first) img.number_modes = 0;
  for (int k = 0; k < kPages; ++k) {
    // Pages are visited upwards, so the last one with channels decides: counts 3, 0, 5 and then
    // zeros give 3, and the empty page between does not lower it.
    if (img.channel_counts[k] != 0) img.number_modes = static_cast<std::uint8_t>(k + 1);
  }
}

void img_count_pages(PersonalityImage& img, const RecordForm& form) {
  // With 16 channels per mode the file already holds one count per page, so those counts stand.
  if (!img.counts_read_as_32) return;
  for (int page = 0; page < kPages; ++page) {
    int shown = 0;
    for (int c = 1; c <= kRecordsPerPage; ++c) {
      // Counting stops at the first gap: with channels 1-3 and 5 filled and 4 empty, the page
      // counts 3.
      if (record_marks_empty(form, img_page_record(img, page, c))) break;
      ++shown;
    }
    img.channel_counts[page] = static_cast<std::uint8_t>(shown);
  }
}

ChannelRecord img_page_record(const PersonalityImage& img, int page, int channel) {
  ChannelRecord rec;
  const std::uint8_t* p = img.record(page, record_of_channel(channel));
  std::copy(p, p + kNibblesPerRecord, rec.begin());
  return rec;
}

void chan_store_record(PersonalityImage& img, int page, int channel, const ChannelRecord& rec) {
  std::copy(rec.begin(), rec.end(), img.record(page, record_of_channel(channel)));
}

RecordSource page_records(const PersonalityImage& img, int page) {
  // The image is captured by reference and must outlive the source; the page number is copied.
  return [&img, page](int channel) { return img_page_record(img, page, channel); };
}

}  // namespace personality
