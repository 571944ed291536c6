/*
 * Holds the settings that make one shared editor behave as five programs. A run keeps a reference
 * to one row and asks it for what differs: the entry code takes the usage title, the empty record
 * and the NumberModes rule from it, the menu takes the signalling and hex dump choices, and the
 * codec part carries the radio model with its record, CCT, band, tone and commit rules. The rows
 * are constants, so nothing learnt during a run is stored here. The validation messages and the
 * CTCSS table are the same in all five.
 */
#include "editor_multimode/deliverables.h"

#include "personality/models/models.h"

namespace multimode {

namespace {
// A new personality fills every record with an empty pattern; the Trekr
// 800 MHz programs use the Trekr one (8 in nibble 9), which reads as empty too.
constexpr const personality::ChannelRecord& kVestaEmpty = personality::kRecordEmpty000F.empty;
// Both names are references to records of the personality code, and a row copies the one it names
// into new_record. For operation 2 the entry code hands that copy to defaults_new_personality. It
// is separate from the codec's record rule, which is why edit990-trekr800 can pair this pattern
// with kRecordEmptyTrekr800.
constexpr const personality::ChannelRecord& kTrekrEmpty = personality::kRecordEmptyTrekr.empty;

// The validation messages of the five programs: 41 characters on row 24,
// no bell and no code lists.
constexpr personality::MessageForm kMessages{.text = {" Channel %d is Invalid                   ",
                                                      "  Channel %d is Out of Band              ",
                                                      "  CTCSS tone on %d is Invalid            ",
                                                      "  DCG Code on %d is Invalid              "},
                                             .row = screen::PROMPT_ROW,
                                             .col = 0,
                                             .bell_first = false,
                                             .lists = false,
                                             .park_before_ctcss_list = false,
                                             .park_before_dcg_list = false};

// The table-coded programs give 98H for 118 Hz; the record encoder stores
// it as 01H.
constexpr personality::CtcssTable kCtcss{0x98};

namespace m = personality::models;
}  // namespace

// The initialisers have to stay in the order of the struct's fields, or the file does not compile,
// and a bool of Deliverable that is left out becomes false without an error. This is the one row
// with the double frame. parks_first is on in the three Vesta rows and off in the two Trekr rows.
const Deliverable kVestasWb{
    .name = "edit990-vestas-wb",
    .usage_title = "950/990 Control / Vesta S Wideband Personality Code Editor Revision 5.2",
    .frame = screen::kFrameDoubleHorizontal,
    .new_record = kVestaEmpty,
    .number_modes_zero_first = false,
    .has_global_signalling = true,
    .hexdump_beeps = 1,
    .codec = {.model = m::vestas_wb(),
              .record = personality::kRecordEmpty000F,
              .cct = personality::kCctComputed,
              .bands = m::vestas_wb_bands(),
              .ctcss = kCtcss,
              .commit = {.clears_if_choice = false,
                         .parks_first = true,
                         .asks_bandsplit = false,
                         .tones = personality::TonesRead::ReceiveRows},
              .messages = kMessages},
    .hexdump_recounts = false,
    .report_model_line = "              990 Control / Vesta S Wideband Version 5.2",
};

// The only row that sets asks_bandsplit. kTrekr800 repeats its usage title, report line and
// new_record but differs in its name, model, record rule, CCT rule and bands, and leaves
// asks_bandsplit off. The strings are separate literals, so a wording change here has to be made
// there as well to keep the two alike.
const Deliverable kTrekr{
    .name = "edit990-trekr",
    .usage_title = "950 / 990 Control / Trekr Personality Code Editor Revision 5.2",
    .frame = screen::kFrameSingle,
    .new_record = kTrekrEmpty,
    .number_modes_zero_first = false,
    .has_global_signalling = true,
    .hexdump_beeps = 1,
    .codec = {.model = m::trekr(),
              .record = personality::kRecordEmptyTrekr,
              .cct = personality::kCctComputed,
              .bands = m::trekr_bands(),
              .ctcss = kCtcss,
              .commit = {.clears_if_choice = false,
                         .parks_first = false,
                         .asks_bandsplit = true,
                         .tones = personality::TonesRead::ReceiveRows},
              .messages = kMessages},
    .hexdump_recounts = false,
    .report_model_line = "                  990 Control / Trekr Series Version 5.2",
};

// Beside kVestasWb this row changes the frame, the texts, the model, the bands and the CCT rule,
// kCctVestaS, which no other row uses; the record rule and the commit choices are the same.
const Deliverable kVestas{
    .name = "edit990-vestas",
    .usage_title = "950 / 990 Control / Vesta S Personality Code Editor Revision 5.2",
    .frame = screen::kFrameSingle,
    .new_record = kVestaEmpty,
    .number_modes_zero_first = false,
    .has_global_signalling = true,
    .hexdump_beeps = 1,
    .codec = {.model = m::vestas(),
              .record = personality::kRecordEmpty000F,
              .cct = personality::kCctVestaS,
              .bands = m::vestas_bands(),
              .ctcss = kCtcss,
              .commit = {.clears_if_choice = false,
                         .parks_first = true,
                         .asks_bandsplit = false,
                         .tones = personality::TonesRead::ReceiveRows},
              .messages = kMessages},
    .hexdump_recounts = false,
    .report_model_line = "                    990 Control / Vesta S Version 5.2",
};

// The texts and flow of edit990-trekr; only the model data differs.
const Deliverable kTrekr800{
    .name = "edit990-trekr800",
    .usage_title = "950 / 990 Control / Trekr Personality Code Editor Revision 5.2",
    .frame = screen::kFrameSingle,
    .new_record = kTrekrEmpty,
    .number_modes_zero_first = false,
    .has_global_signalling = true,
    .hexdump_beeps = 1,
    .codec = {.model = m::trekr800(),
              .record = personality::kRecordEmptyTrekr800,
              .cct = personality::kCctAsRead800,
              .bands = m::trekr800_bands(),
              .ctcss = kCtcss,
              .commit = {.clears_if_choice = false,
                         .parks_first = false,
                         .asks_bandsplit = false,
                         .tones = personality::TonesRead::ReceiveRows},
              .messages = kMessages},
    .hexdump_recounts = false,
    .report_model_line = "                  990 Control / Trekr Series Version 5.2",
};

// The row that departs most in flow. T opens only the mode's own signalling screen, X sounds three
// bells in place of one and brings NumberModes up to date first, and clears_if_choice is on. With
// number_modes_zero_first, leaving an image in which no page holds channels stores NumberModes as
// 0.
const Deliverable kVestasX{
    .name = "edit990-vestasx",
    .usage_title = "950 / 990 Control / Vesta SX Personality Code Editor Revision 5.1",
    .frame = screen::kFrameSingle,
    .new_record = kVestaEmpty,
    .number_modes_zero_first = true,
    .has_global_signalling = false,
    .hexdump_beeps = 3,
    .codec = {.model = m::vestasx(),
              .record = personality::kRecordEmpty000F,
              .cct = personality::kCctComputed,
              .bands = m::vestasx_bands(),
              .ctcss = kCtcss,
              .commit = {.clears_if_choice = true,
                         .parks_first = true,
                         .asks_bandsplit = false,
                         .tones = personality::TonesRead::ReceiveRows},
              .messages = kMessages},
    .hexdump_recounts = true,
    .report_model_line = "                  990 Control / Vesta SX Version 5.0",
};

}  // namespace multimode
