// The multi-mode forms of the page decode and commit.
#include "editor_multimode/page.h"

#include "editor_multimode/deliverables.h"
#include "personality/page_commit.h"

namespace multimode {

void page_decode(MmRun& run, int output, const personality::ReportSink& report) {
  personality::page_decode(run.data, run.d.codec,
                           personality::page_records(run.img, run.current_page), output, report);
}

int page_commit(MmRun& run) {
  return personality::page_commit(run.data, run.d.codec, run.img, run.current_page);
}

}  // namespace multimode
