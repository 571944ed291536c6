// HEX.PRG: a readable hexadecimal listing of the multi-mode image held in
// memory: the channel nibbles record by record, the tone data and the
// registers 600H-629H and 630H-63FH under titles naming their addresses.
#pragma once

#include <string>

#include "personality/mm_image.h"

namespace personality {

// The whole text of HEX.PRG (CR LF line ends) for the image as it is.
std::string hexdump_text(const PersonalityImage& img);

}  // namespace personality
