// The page of the image shown in the grid: decoding it into the grid (or the
// report) and committing the edited grid back into the image.
#pragma once

#include "editor_multimode/context.h"
#include "personality/grid_readers.h"
#include "personality/page_decode.h"

namespace multimode {

using personality::OUTPUT_GRID;
using personality::OUTPUT_REPORT;

// Shows page run.current_page in the grid (OUTPUT_GRID) or hands its report
// lines to `report` (OUTPUT_REPORT).  May ask the radio-IF question.
void page_decode(MmRun& run, int output, const personality::ReportSink& report = {});
// Reads the grid back, validates and encodes it into the current page.
// Returns 1 after showing a message with the grid cursor on the failing
// field, 0 when the page is stored.
[[nodiscard]] int page_commit(MmRun& run);

}  // namespace multimode
