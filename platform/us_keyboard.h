// The US keyboard's scan codes, shared by both back ends.
#pragma once

#include "platform/machine.h"

namespace platform {

// The BIOS key word of a typed character on a US keyboard: the key's scan
// code high, the character low.  ASCII 1-26 (other than Tab, Enter and
// Backspace) are the Ctrl-letters and carry their letter's scan code.
KeyWord key_for_char(char ch);

}  // namespace platform
