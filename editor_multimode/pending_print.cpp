// Placeholder until the report and the HEX.PRG dump land.
#include "editor_multimode/print.h"
#include "platform/exit.h"

namespace multimode {
void print_personality(MmRun&) { platform::program_exit(platform::EXIT_NOT_SAVED); }
void hexdump_write(MmRun&) {}
}  // namespace multimode
