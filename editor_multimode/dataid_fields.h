// The fields of a DataIdMessage: 3 bytes holding an ID (11 bits), a tag (2),
// a status (4) and a message (4), high bits of each field first.
#pragma once

#include <cstdint>

namespace multimode {

enum class DataIdField { Id, Tag, Status, Message };

int dataid_read_field(const std::uint8_t* message, DataIdField field);
// Writes the low bits of value into the field, leaving every other bit as
// it was (the Message also zeroes the three spare bits).
void dataid_write_field(std::uint8_t* message, DataIdField field, long value);

}  // namespace multimode
