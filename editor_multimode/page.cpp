// The multi-mode forms of the page decode and commit.
#include "editor_multimode/page.h"

#include <cassert>

#include "editor_multimode/deliverables.h"
#include "personality/page_commit.h"

namespace multimode {

personality::Codec run_codec(const MmRun& run) {
  const personality::CtcssForm* ctcss = personality::ctcss_form(run.d.name);
  assert(ctcss && "every deliverable has a CTCSS form");
  return {*run.d.model, *ctcss};
}

void page_decode(MmRun& run, int output, const personality::ReportSink& report) {
  personality::page_decode(run.data, run_codec(run), run.img, run.current_page, output, report);
}

int page_commit(MmRun& run) {
  return personality::page_commit(run.data, run_codec(run), run.d.commit, run.img,
                                  run.current_page);
}

}  // namespace multimode
