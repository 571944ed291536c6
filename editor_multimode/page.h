// The page of the image shown in the grid: decoding it into the grid (or the
// report) and committing the edited grid back into the image.
#pragma once

#include "editor_multimode/context.h"

namespace multimode {

constexpr int OUTPUT_GRID = 1;
constexpr int OUTPUT_REPORT = 3;

// Shows page run.current_page in the grid (OUTPUT_GRID) or writes it to the
// report (OUTPUT_REPORT).  May ask the radio-IF question.
void page_decode(MmRun& run, int output);
// Reads the grid back, validates and encodes it into the current page.
// Returns 1 after showing a message with the grid cursor on the failing
// field, 0 when the page is stored.
[[nodiscard]] int page_commit(MmRun& run);

}  // namespace multimode
