// The print operation and the HEX.PRG dump of the multi-mode editors.
#pragma once

#include "editor_multimode/context.h"

namespace multimode {

// Operation "3": writes the report of the personality file to TEMP.PRG, runs
// the print step and ends the program.  Never returns.
[[noreturn]] void print_personality(MmRun& run);
// The capital X of the command menu: writes HEX.PRG from the image.  When
// it cannot be written it beeps, says so on the prompt line and returns
// false with the image as it was.
[[nodiscard]] bool hexdump_write(MmRun& run);

}  // namespace multimode
