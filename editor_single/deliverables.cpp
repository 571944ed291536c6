#include "editor_single/deliverables.h"

#include "editor_common/help_boxes.h"
#include "personality/bank.h"
#include "personality/models/models.h"

namespace single {

namespace {

using screen::ScreenText;

constexpr const char* kVestaSXWarning = "***Not for use with 45Mhz IF 136 to 153 Mhz Radios***";

// The CCT time pop-up: a shadowed box written into video memory in
// edit-halcyon-s, a plain framed one printed at the cursor in
// edit-halcyon-sx.
constexpr ScreenText kCctHalcyonSXLines[] = {
    {9, 10, "Press F1 if the Carrier Control Timer is Correct"},
    {10, 10, "Press F2 to Change the Carrier Control Time Limit"},
    {13, 10, "CCT time      min. "},
};
constexpr editor::CctPopup kCctHalcyonS{
    {screen::WindowKind::Shadowed, {8, 60, 8, 16}, screen::SLOT_POPUP}, editor::kCctTimeLines,
    14, false, true};
constexpr editor::CctPopup kCctHalcyonSX{
    {screen::WindowKind::Framed, {8, 60, 7, 15}, screen::SLOT_CCT}, kCctHalcyonSXLines, 13, true,
    false};

constexpr const personality::ReportColumns* kRowTitles = &personality::kRowLayoutColumns;
constexpr const personality::ReportColumns* kBankTitles = &personality::kBankColumns;
using personality::ChannelLabel;

}  // namespace

const personality::MessageForm kHalcyonSMessages{
    {" Channel %d is Invalid                 ", " Channel %d is Out of Band             ",
     " CTCSS tone on %d is Invalid           ", " DCG Code on %d is Invalid             "},
    screen::PROMPT_ROW,
    0,
    true,
    true,
    true,
    true};
const personality::MessageForm kRowLayoutMessages{
    {" Channel %d is Invalid                  ", " Channel %d is Out of Band              ",
     " CTCSS tone on %d is Invalid             ", " DCG Code on %d is Invalid               "},
    screen::PROMPT_ROW,
    0,
    true,
    true,
    false,
    true};
const personality::MessageForm kHalcyonSXMessages{
    {"  Channel %d is Invalid                ", "  Channel %d is Out of Band            ",
     "  CTCSS tone on %d is Invalid          ", "  DCG Code on %d is Invalid            "},
    screen::PROMPT_ROW,
    0,
    true,
    true,
    false,
    true};

namespace {

namespace m = personality::models;

// The table-coded programs give 98H for 118 Hz; the record encoder stores
// it as 01H.
constexpr personality::CtcssTable kCtcss{0x98};

// The two Halcyon editors: the bank layout, CCT on or off.  edit-halcyon-s
// asks its IF/bandsplit question again in every commit.
const personality::Codec kHalcyonSCodec{
    .model = m::halcyon_s(),
    .record = personality::kRecordEmpty000F,
    .cct = personality::kCctHalcyon,
    .bands = m::halcyon_s_bands(),
    .ctcss = kCtcss,
    .commit = {.clears_if_choice = true, .parks_first = true, .asks_bandsplit = false},
    .messages = kHalcyonSMessages};
const personality::Codec kHalcyonSXCodec{
    .model = m::halcyon_sx(),
    .record = personality::kRecordEmptyHalcyonSX,
    .cct = personality::kCctHalcyon,
    .bands = m::halcyon_sx_bands(),
    .ctcss = kCtcss,
    .commit = {.clears_if_choice = false, .parks_first = true, .asks_bandsplit = false},
    .messages = kHalcyonSXMessages};
const ImageCodec kHalcyonSImage{kHalcyonSCodec, personality::bank::page_decode,
                                personality::bank::page_commit};
const ImageCodec kHalcyonSXImage{kHalcyonSXCodec, personality::bank::page_decode,
                                 personality::bank::page_commit};

}  // namespace

const Deliverable kHalcyonS{
    .name = "edit-halcyon-s",
    .usage_title = "Halcyon S Personality Code Editor Revision 5.2",
    .usage_extra = nullptr,
    .frame = GridFrame::Banks,
    .loop = editor::kGridEdit,
    .cct = &kCctHalcyonS,
    .parks_before_saving = true,
    .says_failed_outfile = false,
    .keeps_if_choice = true,
    .new_row = personality::kBankRowEmptyHalcyonS,
    .messages = kHalcyonSMessages,
    .report = {"                  Halcyon S Programmer Version 5.2", kBankTitles,
               ChannelLabel::Bank},
    .key_help = editor::kKeyHelpWithCct,
    .field_help = {},
    .if_question = nullptr,
    .bandsplit_question = nullptr,
    .codec = &kHalcyonSImage,
};

const Deliverable kTrekr{
    .name = "edit-trekr",
    .usage_title = "Trekr Personality Code Editor Revision 5.2",
    .usage_extra = nullptr,
    .frame = GridFrame::Channels,
    .loop = editor::kGridEditWithoutHelp,
    .cct = nullptr,
    .parks_before_saving = false,
    .says_failed_outfile = true,
    .keeps_if_choice = false,
    .new_row = personality::kRecordEmpty000F.empty,
    .messages = kRowLayoutMessages,
    .report = {"                       TREKR Series Version 5.2", kRowTitles, ChannelLabel::Number},
    .key_help = editor::kKeyHelpWithoutCct,
    .field_help = {},
    .if_question = nullptr,
    .bandsplit_question = nullptr,
    .codec = nullptr,
};

const Deliverable kVestasWb{
    .name = "edit-vestas-wb",
    .usage_title = "Vesta S Wideband Personality Code Editor Revision 5.2",
    .usage_extra = nullptr,
    .frame = GridFrame::Channels,
    .loop = editor::kGridEdit,
    .cct = nullptr,
    .parks_before_saving = true,
    .says_failed_outfile = false,
    .keeps_if_choice = false,
    .new_row = personality::kRecordEmpty000F.empty,
    .messages = kRowLayoutMessages,
    .report = {"              Vesta S with Wideband Software Version 5.2", kRowTitles,
               ChannelLabel::Number},
    .key_help = editor::kKeyHelpWithoutCct,
    .field_help = {},
    .if_question = nullptr,
    .bandsplit_question = nullptr,
    .codec = nullptr,
};

const Deliverable kHalcyonSX{
    .name = "edit-halcyon-sx",
    .usage_title = "Halcyon SX-HSX Personality Code Editor Revision 5.2",
    .usage_extra = nullptr,
    .frame = GridFrame::Banks,
    .loop = editor::kGridEditNineBit,
    .cct = &kCctHalcyonSX,
    .parks_before_saving = true,
    .says_failed_outfile = false,
    .keeps_if_choice = false,
    .new_row = personality::kBankRowEmptyHalcyonSX,
    .messages = kHalcyonSXMessages,
    .report = {"                  Halcyon SX Programmer Version 5.2", kBankTitles,
               ChannelLabel::Bank},
    .key_help = editor::kKeyHelpWithCct,
    .field_help = {},
    .if_question = nullptr,
    .bandsplit_question = nullptr,
    .codec = &kHalcyonSXImage,
};

const Deliverable kVestas{
    .name = "edit-vestas",
    .usage_title = "Vesta S Personality Code Editor Revision 5.2",
    .usage_extra = nullptr,
    .frame = GridFrame::Channels,
    .loop = editor::kGridEdit,
    .cct = nullptr,
    .parks_before_saving = true,
    .says_failed_outfile = false,
    .keeps_if_choice = false,
    .new_row = personality::kRecordEmpty000F.empty,
    .messages = kRowLayoutMessages,
    .report = {"                       Vesta S Version 5.2", kRowTitles, ChannelLabel::Number},
    .key_help = editor::kKeyHelpWithoutCct,
    .field_help = {},
    .if_question = nullptr,
    .bandsplit_question = nullptr,
    .codec = nullptr,
};

const Deliverable kVestasX{
    .name = "edit-vestasx",
    .usage_title = "Vesta SX Personality Code Editor Revision 5.2",
    .usage_extra = kVestaSXWarning,
    .frame = GridFrame::Channels,
    .loop = editor::kGridEdit,
    .cct = nullptr,
    .parks_before_saving = true,
    .says_failed_outfile = false,
    .keeps_if_choice = false,
    .new_row = personality::kRecordEmpty000F.empty,
    .messages = kRowLayoutMessages,
    .report = {"                       Vesta SX Version 5.2", kRowTitles, ChannelLabel::Number},
    .key_help = editor::kKeyHelpWithoutCct,
    .field_help = {},
    .if_question = nullptr,
    .bandsplit_question = nullptr,
    .codec = nullptr,
};

// The flow, menu and texts of edit-trekr; only the model codecs differ.
const Deliverable kTrekr800{
    .name = "edit-trekr800",
    .usage_title = "Trekr Personality Code Editor Revision 5.2",
    .usage_extra = nullptr,
    .frame = GridFrame::Channels,
    .loop = editor::kGridEditWithoutHelp,
    .cct = nullptr,
    .parks_before_saving = false,
    .says_failed_outfile = true,
    .keeps_if_choice = false,
    .new_row = personality::kRecordEmptyTrekr800.empty,
    .messages = kRowLayoutMessages,
    .report = {"                       TREKR Series Version 5.2", kRowTitles, ChannelLabel::Number},
    .key_help = editor::kKeyHelpWithoutCct,
    .field_help = {},
    .if_question = nullptr,
    .bandsplit_question = nullptr,
    .codec = nullptr,
};

}  // namespace single
