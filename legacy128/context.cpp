#include "legacy128/context.h"

#include "editor_common/popups.h"
#include "legacy128/codec.h"

namespace legacy {

// The legacy editor frames its windows with the double-horizontal set; its
// CTCSS message opens the valid-tone list in a framed window.
LgRun::LgRun(platform::Machine& machine)
    : pc(machine), scr(machine, screen::kFrameDoubleHorizontal), data(scr, kMessages128) {
  data.hooks.show_ctcss_list = [this] { editor::help_ctcss_list(scr, screen::WindowKind::Framed); };
}

}  // namespace legacy
