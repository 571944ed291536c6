// One row per multi-mode deliverable: what differs between the five programs.
#pragma once

#include "personality/codec.h"
#include "personality/mm_image.h"
#include "screen/screen.h"

namespace multimode {

struct Deliverable {
  const char* name;         // program name, e.g. "edit990-trekr"
  const char* usage_title;  // line 2 of the usage banner
  screen::FrameChars frame;
  personality::ChannelRecord new_record;  // every record of a new personality
  bool number_modes_zero_first;           // NumberModes becomes 0 when no page holds channels
  bool has_global_signalling;             // "T" opens Global Signalling Defaults first
  int hexdump_beeps;                      // bells after "X" has written HEX.PRG
  personality::Codec codec;               // the radio model and the program's codec choices
  bool hexdump_recounts;                  // "X" brings NumberModes up to date first
  const char* report_model_line;          // line 2 of the printed report
};

extern const Deliverable kVestasWb;
extern const Deliverable kTrekr;
extern const Deliverable kVestas;
extern const Deliverable kTrekr800;
extern const Deliverable kVestasX;
// The five rows, in the order of the deliverable table.
inline constexpr const Deliverable* kAll[] = {&kVestasWb, &kTrekr, &kVestas, &kTrekr800, &kVestasX};

}  // namespace multimode
