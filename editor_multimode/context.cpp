/*
 * Builds the state of one run; scr is declared before data, which needs it.
 */
#include "editor_multimode/context.h"

#include "editor_multimode/deliverables.h"

namespace multimode {

MmRun::MmRun(platform::Machine& machine, const Deliverable& row)
    : pc(machine), d(row), scr(machine, row.frame), data(scr, row.codec.messages) {}

}  // namespace multimode
