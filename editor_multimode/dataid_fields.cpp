/*
 * Packs and unpacks the fields of a 3-byte message in place; the ID and the status each straddle
 * two bytes.
 */
#include "editor_multimode/dataid_fields.h"

namespace multimode {

int dataid_read_field(const std::uint8_t* m, DataIdField field) {
  switch (field) {
    case DataIdField::Id: return m[0] * 8 + (m[1] >> 5);
    case DataIdField::Tag: return (m[1] >> 3) & 3;
    case DataIdField::Status: return (m[1] & 7) * 2 + (m[2] >> 7);
    case DataIdField::Message: return (m[2] >> 3) & 15;
  }
  return 0;
}

void dataid_write_field(std::uint8_t* m, DataIdField field, long t) {
  auto byte = [](long v) { return static_cast<std::uint8_t>(v & 0xFF); };
  switch (field) {
    case DataIdField::Id:
      // ID 1234 puts 154 in byte 0 and 2 in the top three bits of byte 1, and reads back as 154 *
      // 8 + 2; bits of t above the eleventh are dropped.
      m[0] = byte(t >> 3);
      m[1] = byte((m[1] & 0x1F) + (t & 7) * 32);
      break;
    case DataIdField::Tag: m[1] = byte((m[1] & 0xE7) + (t & 3) * 8); break;
    case DataIdField::Status:
      m[1] = byte((m[1] & 0xF8) + ((t >> 1) & 7));
      m[2] = byte((m[2] & 0x7F) + (t & 1) * 128);
      break;
    case DataIdField::Message: m[2] = byte((m[2] & 0x80) + (t & 15) * 8); break;
  }
}

}  // namespace multimode
