#include "editor_single/context.h"

#include "editor_single/deliverables.h"

namespace single {

// Every single-personality editor frames its windows with the
// double-horizontal set.
SgRun::SgRun(platform::Machine& machine, const Deliverable& row)
    : pc(machine),
      d(row),
      scr(machine, screen::kFrameDoubleHorizontal),
      data(scr, row.codec->codec.messages) {}

}  // namespace single
