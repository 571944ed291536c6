#include "personality/hexdump.h"

#include <span>

#include "screen/screen.h"

namespace personality {

namespace {

constexpr const char* kNotice = "Orvane Radio Communications - for service use only";

void put_line(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

// A line of numbers, each as "%2x " (so the line ends with a blank).
void put_values(std::string& out, std::span<const std::uint8_t> values) {
  std::string line;
  for (std::uint8_t v : values) line += screen::strprintf("%2x ", v);
  put_line(out, line);
}

// A single register: "%2x" alone on its line.
void put_register(std::string& out, const char* title, std::uint8_t value) {
  put_line(out, title);
  put_line(out, screen::strprintf("%2x", value));
}

void put_table(std::string& out, const char* title, std::span<const std::uint8_t> values) {
  put_line(out, title);
  put_values(out, values);
}

}  // namespace

std::string hexdump_text(const PersonalityImage& img) {
  std::string out;
  put_line(out, "Personality Prom Data");
  put_line(out, kNotice);
  put_line(out, "");
  put_line(out, "");

  // The nibbles as they are held in memory, one record a line in record
  // order, not the packed file bytes.
  put_line(out, "CHANNEL DATA 000H-3FFH");
  for (int page = 0; page < kPages; ++page) {
    for (int r = 0; r < kRecordsPerPage; ++r) {
      put_values(out, std::span<const std::uint8_t>(img.record(page, r), kNibblesPerRecord));
    }
  }

  put_line(out, "TONE DATA 400H-5FFH");
  const std::span<const std::uint8_t> tones(img.tone_data);
  for (std::size_t at = 0; at < tones.size(); at += 16) put_values(out, tones.subspan(at, 16));

  // ChannelCounts is the per-page table in memory, also with 32 channels
  // per mode.
  put_table(out, "NUMBER CHANNELS PER MODE 600H-607H", img.channel_counts);
  put_table(out, "SCAN SELECTIONS PER MODE 608H-60FH", img.scan_selection);
  put_table(out, "PRIORITY 1 CHANNEL BY MODE 610H-617H", img.priority1_channel);
  put_table(out, "CONTROL FLAG 1 BY MODE 618H-61FH", img.mode_control1);
  put_register(out, "RADIO FLAG REGISTER 620H", img.radio_flags);
  put_register(out, "NUMBER MODES REGISTER 621H", img.number_modes);
  put_register(out, "DURATION FIRST 622H", img.duration_first);
  put_register(out, "INTERVAL 623H", img.tone_interval);
  put_register(out, "DURATION SECOND 624H", img.duration_second);
  put_table(out, "EMERGENCY FIRST CODE 625H-626H", img.emergency_first);
  put_table(out, "EMERGENCY SECOND CODE 627H-628H", img.emergency_second);
  put_register(out, "DATAID DELAY 629H", img.data_id_delay);
  put_table(out, "HOME CHANNEL BY MODE 630H-637H", img.home_channel);
  put_table(out, "CONTROL FLAG 2 BY MODE 638H-63FH", img.mode_control2);
  return out;
}

}  // namespace personality
