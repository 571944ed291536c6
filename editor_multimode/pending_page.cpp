// Placeholder until the page decode and commit land: the grid shows nothing
// of the image and leaving it stores nothing.
#include "editor_multimode/page.h"

namespace multimode {
void page_decode(MmRun&, int) {}
int page_commit(MmRun&) { return 0; }
}  // namespace multimode
