// The single-personality image: 256 ASCII hexadecimal characters, one per
// nibble, 16 rows of 16; the same characters are the personality file, the
// image every single-personality codec reads and writes, and TEMP.PRG.  A
// deliverable that keeps its IF/bandsplit answer adds a 257th character.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "personality/channel_record.h"
#include "personality/record_source.h"

namespace personality {

constexpr int kHexImageSize = 256;
constexpr int kHexRows = 16;

struct HexImage {
  // Character 16 r + n holds nibble n of row r.  At program start, before a
  // file is read, every character is a zero byte (which reads as 0).
  std::array<char, kHexImageSize> chars{};
};

// The character of a nibble value 0-15: "0"-"9", "A"-"F".
constexpr char img_hex_digit(unsigned value) {
  assert(value < 16 && "callers pass nibbles only");
  return "0123456789ABCDEF"[value & 0xF];
}

// The value of character k, as the grid readers read a character: "a"-"f"
// count like "A"-"F", and a character that is no hexadecimal digit reads as
// grid_char_value gives it (0 for most).
[[nodiscard]] std::uint16_t img_nibble(const HexImage& img, int k);
// The nibbles of the characters from `first` on, one per element of `to`,
// each read as img_nibble reads it; and the writing of nibbles as digits.
void img_get_nibbles(const HexImage& img, int first, std::span<std::uint8_t> to);
void img_put_nibbles(HexImage& img, int first, std::span<const std::uint8_t> from);

// The file bytes of the image: the 256 characters in index order and, where
// the deliverable keeps its IF answer, one more: "1" or "2", or "0" while no
// answer is held.  No header, no line end.
[[nodiscard]] std::string img_pack(const HexImage& img, bool keeps_if_choice, int if_choice);
// Fills the image from file bytes: characters a short file lacks stay as they
// were (zero bytes at start), bytes past 256 are ignored; where the
// deliverable keeps its IF answer, a 257th byte "1" or "2" gives the answer,
// any other (or none) gives 0.
void img_unpack(HexImage& img, std::string_view file_bytes, bool keeps_if_choice, int& if_choice);
// Reads the personality file into the image.  Ends the program with
// EXIT_ERROR, saying why, when the file cannot be opened or read.
void img_read_file(HexImage& img, const std::string& path, bool keeps_if_choice, int& if_choice);

// A new personality: every row holds the empty record of the model's record
// form, 16 empty channels in the model's own form.  In the bank layout of
// the Halcyon radios each half of a row (nibbles 0-7, 8-15) is one half of
// an empty channel, and the two halves of an empty channel are alike, so
// there too the row is the empty record.
void img_new_personality(HexImage& img, const ChannelRecord& empty_row);

// The row-per-channel layout: channel c (1-15) is row 15 - c, channel 16 row
// 15, nibble k of its record character 16 x row + k.
[[nodiscard]] ChannelRecord img_record(const HexImage& img, int channel);
void img_put_record(HexImage& img, int channel, const ChannelRecord& rec);
// The records of the image by channel, for page_decode.
[[nodiscard]] RecordSource img_records(const HexImage& img);

// The character that carries the carrier-control time of the Halcyon
// editors in its three low bits (the mode nibble of the transmit half of
// channel A8), and the merge of the time code into it before saving: bit 3
// stays, bits 0-2 become the code.
constexpr int kCctTimeChar = 17;
void img_merge_cct_time(HexImage& img, int cct_time_code);

// A character that holds a flag in bit 3 and a value 0-7 in its three low
// bits (character 17 and the bank counts of the Halcyon images): the value,
// and the writing of a value (its low three bits) with bit 3 kept.
[[nodiscard]] unsigned img_low_bits(const HexImage& img, int k);
void img_put_low_bits(HexImage& img, int k, unsigned value);

}  // namespace personality
