// Page commit: the 16 grid rows of the current page read back, validated
// and encoded into the page's channel records.
#pragma once

#include "personality/context.h"
#include "personality/grid_readers.h"
#include "personality/mm_image.h"

namespace personality {

// Reads every row of the grid and rewrites the 16 records of `page`, and its
// channel count.  0 when every row was stored; 1 after a validation message,
// with the grid cursor on the failing field (the rows before it are stored,
// it and the rows after it are empty).  A question may end the program.
[[nodiscard]] int page_commit(DataContext& ctx, const Codec& c, PersonalityImage& img, int page);

}  // namespace personality
