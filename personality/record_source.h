// Where a page decode takes the record of each channel from: the pages of
// the multi-mode image, the rows or the bank halves of the hex image, the
// modes of the legacy image.
#pragma once

#include <functional>

#include "personality/channel_record.h"

namespace personality {

// The record of screen channel c (1-16).
using RecordSource = std::function<ChannelRecord(int channel)>;

}  // namespace personality
