/*
 * Fills the constant rows that turn one shared editor into seven programs. A Deliverable picks
 * texts, help, questions and grid frame, and points to an ImageCodec, which ties a Codec to the
 * decode and commit functions of its image layout. The choices depend on one another: bank frame,
 * bank titles and bank codec go together, and a commit form that asks a question needs that
 * question in the row. Answers and image live in SgRun, so the rows stay read-only. Objects set up
 * at run time are initialised in the order written here, so keep message forms above the codecs
 * that name them.
 */
#include "editor_single/deliverables.h"

#include "editor_common/help_boxes.h"
#include "editor_single/questions.h"
#include "personality/bank.h"
#include "personality/models/models.h"
#include "personality/row_layout.h"

namespace single {

namespace {

using screen::ScreenText;

// Only the edit-vestasx row passes this as usage_extra; the other six pass nullptr.
constexpr const char* kVestaSXWarning = "***Not for use with 45Mhz IF 136 to 153 Mhz Radios***";

// The CCT time pop-up: a shadowed box written into video memory in
// edit-halcyon-s, a plain framed one printed at the cursor in
// edit-halcyon-sx.
constexpr ScreenText kCctHalcyonSXLines[] = {
    {9, 10, "Press F1 if the Carrier Control Timer is Correct"},
    {10, 10, "Press F2 to Change the Carrier Control Time Limit"},
    {13, 10, "CCT time      min. "},
};
// Reached through the cct pointer of the row. That pointer being non-null also selects the menu
// bar and key help with CCT, gives a new personality time code 5, and makes leave() merge the time
// into the image.
constexpr editor::CctPopup kCctHalcyonS{
    .window = {screen::WindowKind::Shadowed, {8, 60, 8, 16}, screen::SLOT_POPUP},
    .lines = editor::kCctTimeLines,
    .at_cursor = false,
    .other_keys = editor::cct_bell,
};
// The window spans columns 8 to 60 and rows 7 to 15. The longest line has 49 characters and starts
// at column 10, so it ends at column 58, inside the frame; longer wording has little room left.
constexpr editor::CctPopup kCctHalcyonSX{
    .window = {screen::WindowKind::Framed, {8, 60, 7, 15}, screen::SLOT_CCT},
    .lines = kCctHalcyonSXLines,
    .at_cursor = true,
    .other_keys = nullptr,
};

// Goes with GridFrame::Channels, ChannelLabel::Number and a row_layout_image codec.
constexpr const personality::ReportColumns* kRowTitles = &personality::kRowLayoutColumns;
// Goes with GridFrame::Banks, ChannelLabel::Bank and a bank_image codec; a row that mixes the two
// sets would head its report with the titles of the other layout.
constexpr const personality::ReportColumns* kBankTitles = &personality::kBankColumns;
using personality::ChannelLabel;

}  // namespace

namespace {

// The seven programs' messages go on the prompt row after the bell, and a
// tone message opens the list of valid codes, with the cursor parked first
// for DCG (and for CTCSS in edit-halcyon-s); they differ in their texts.
struct MessageTexts {
  // All four texts are formats with a single %d for the channel, so a new text needs exactly that
  // one integer conversion.
  const char* invalid;
  const char* out_of_band;
  const char* ctcss;
  const char* dcg;
};
// The texts are passed on by position, so their order here must stay invalid, out of band, CTCSS,
// DCG, or a fault would be reported with the wrong words. Only pointers are stored, which is
// enough because the callers pass string literals that last for the whole run.
constexpr personality::MessageForm single_messages(const MessageTexts& t, bool park_ctcss) {
  return {.text = {t.invalid, t.out_of_band, t.ctcss, t.dcg},
          .row = screen::PROMPT_ROW,
          .col = 0,
          .bell_first = true,
          .lists = true,
          .park_before_ctcss_list = park_ctcss,
          .park_before_dcg_list = true};
}

}  // namespace

// The only form that parks the cursor before the CTCSS list as well. The trailing blanks are part
// of the text and cover what the prompt row held before. The extern declaration in the header
// gives this const external linkage; without it the name would be local to this file.
const personality::MessageForm kHalcyonSMessages =
    single_messages({.invalid = " Channel %d is Invalid                 ",
                     .out_of_band = " Channel %d is Out of Band             ",
                     .ctcss = " CTCSS tone on %d is Invalid           ",
                     .dcg = " DCG Code on %d is Invalid             "},
                    true);
// Shared by the five row-layout codecs, so a change of wording here shows in all of them.
const personality::MessageForm kRowLayoutMessages =
    single_messages({.invalid = " Channel %d is Invalid                  ",
                     .out_of_band = " Channel %d is Out of Band              ",
                     .ctcss = " CTCSS tone on %d is Invalid             ",
                     .dcg = " DCG Code on %d is Invalid               "},
                    false);
// These texts start with two blanks, where the other two forms start with one.
const personality::MessageForm kHalcyonSXMessages =
    single_messages({.invalid = "  Channel %d is Invalid                ",
                     .out_of_band = "  Channel %d is Out of Band            ",
                     .ctcss = "  CTCSS tone on %d is Invalid          ",
                     .dcg = "  DCG Code on %d is Invalid            "},
                    false);

namespace {

namespace m = personality::models;
using personality::Codec;

// The single-personality commits park the cursor before the first row and
// read the tone, STE and CCT fields of every row; edit-vestasx and
// edit-halcyon-s ask their radio-IF (IF/bandsplit) question again in every
// commit, edit-trekr its bandsplit question.  The two Halcyon commits
// rebuild their image from empty halves and refuse a transmit frequency
// without receive frequency before they read the row's tones.
using personality::TonesRead;
// For programs that ask nothing during a commit: edit-vestas-wb, edit-vestas and edit-trekr800.
// clears_to_empty is not named, here and in the next two forms, and so keeps its default.
constexpr personality::CommitForm kSingleCommit{.clears_if_choice = false,
                                                .parks_first = true,
                                                .asks_bandsplit = false,
                                                .tones = TonesRead::EveryRow};
// The hook set in install_hooks asks only while if_choice is 0. Clearing the choice is therefore
// what brings the question back in a second commit; without it the first answer would stand for
// the rest of the run.
constexpr personality::CommitForm kSingleCommitAskingIf{.clears_if_choice = true,
                                                        .parks_first = true,
                                                        .asks_bandsplit = false,
                                                        .tones = TonesRead::EveryRow};
// Needs a row with a bandsplit_question, because install_hooks sets ask_bandsplit only for such a
// row. That hook does not test for a held answer, so nothing has to be cleared first.
constexpr personality::CommitForm kSingleCommitAskingBandsplit{.clears_if_choice = false,
                                                               .parks_first = true,
                                                               .asks_bandsplit = true,
                                                               .tones = TonesRead::EveryRow};
// For edit-halcyon-sx, whose row has no question. TonesRead::EveryRowAfterTxCheck puts the
// transmit check ahead of the tones, so a row refused there is reported for its frequency and not
// for a bad tone.
constexpr personality::CommitForm kBankCommit{.clears_if_choice = false,
                                              .parks_first = true,
                                              .asks_bandsplit = false,
                                              .tones = TonesRead::EveryRowAfterTxCheck,
                                              .clears_to_empty = true};
// Differs from kBankCommit only in clearing the IF choice, and so belongs with a row that has an
// if_question.
constexpr personality::CommitForm kBankCommitAskingIf{.clears_if_choice = true,
                                                      .parks_first = true,
                                                      .asks_bandsplit = false,
                                                      .tones = TonesRead::EveryRowAfterTxCheck,
                                                      .clears_to_empty = true};
// The computed-tone models never use the table; edit-vestas gives 01H for
// 118 Hz, the Halcyon editors 98H, which their record encoder stores as 01H.
constexpr personality::CtcssTable kUnusedTable{0x98};
// Used by edit-vestas alone, the one row-layout program whose tones come from the table.
constexpr personality::CtcssTable kVestasTable{0x01};
// Equal to kUnusedTable in value, but this one is really consulted: a change here reaches both
// Halcyon editors.
constexpr personality::CtcssTable kHalcyonTable{0x98};

// The codec rows of the five row-layout programs: edit-trekr keeps the CCT
// as read and marks empty channels with 000F where the 950/990 program has
// FFFB; edit-vestasx classifies VHF from 135 MHz.
const Codec kTrekrCodec{.model = m::trekr(),
                        .record = personality::kRecordEmpty000F,
                        .cct = personality::kCctAsReadTrekr,
                        .bands = m::trekr_bands(),
                        .ctcss = kUnusedTable,
                        .commit = kSingleCommitAskingBandsplit,
                        .messages = kRowLayoutMessages};
// Takes its CCT from kCctComputed, as edit-vestasx does, but keeps its own band table and asks no
// question in a commit.
const Codec kVestasWbCodec{.model = m::vestas_wb(),
                           .record = personality::kRecordEmpty000F,
                           .cct = personality::kCctComputed,
                           .bands = m::vestas_wb_bands(),
                           .ctcss = kUnusedTable,
                           .commit = kSingleCommit,
                           .messages = kRowLayoutMessages};
// Both the CCT form and the tone table are its own among the row-layout codecs, so neither can be
// swapped for those of edit-vestas-wb.
const Codec kVestasCodec{.model = m::vestas(),
                         .record = personality::kRecordEmpty000F,
                         .cct = personality::kCctVestaS,
                         .bands = m::vestas_bands(),
                         .ctcss = kVestasTable,
                         .commit = kSingleCommit,
                         .messages = kRowLayoutMessages};
// The commit form clears the IF choice, which works together with kRadioIfQuestion in the kVestasX
// row.
const Codec kVestasXCodec{.model = m::vestasx(),
                          .record = personality::kRecordEmpty000F,
                          .cct = personality::kCctComputed,
                          .bands = m::vestasx_135_bands(),
                          .ctcss = kUnusedTable,
                          .commit = kSingleCommitAskingIf,
                          .messages = kRowLayoutMessages};
// Has its own empty record. editor_main fills a new personality from record.empty, so the record
// form decides what an unused channel looks like in a new image too.
const Codec kTrekr800Codec{.model = m::trekr800(),
                           .record = personality::kRecordEmptyTrekr800,
                           .cct = personality::kCctAsRead800,
                           .bands = m::trekr800_bands(),
                           .ctcss = kUnusedTable,
                           .commit = kSingleCommit,
                           .messages = kRowLayoutMessages};

// One channel record per image row: the shared page decode and commit.
constexpr ImageCodec row_layout_image(const personality::Codec& codec) {
  // ImageCodec holds the codec by reference, so the argument must have static storage; taking it
  // by value here would leave the reference dangling. The image constants can be constexpr
  // although the codecs are only const, because just the address of a codec has to be known at
  // compile time.
  return {.codec = codec, .decode = personality::page_decode, .commit = personality::page_commit};
}
constexpr ImageCodec kTrekrImage = row_layout_image(kTrekrCodec);
constexpr ImageCodec kVestasWbImage = row_layout_image(kVestasWbCodec);
constexpr ImageCodec kVestasImage = row_layout_image(kVestasCodec);
constexpr ImageCodec kVestasXImage = row_layout_image(kVestasXCodec);
constexpr ImageCodec kTrekr800Image = row_layout_image(kTrekr800Codec);

// The two Halcyon editors: the bank layout, CCT on or off.
const Codec kHalcyonSCodec{.model = m::halcyon_s(),
                           .record = personality::kRecordEmpty000F,
                           .cct = personality::kCctHalcyon,
                           .bands = m::halcyon_s_bands(),
                           .ctcss = kHalcyonTable,
                           .commit = kBankCommitAskingIf,
                           .messages = kHalcyonSMessages};
// Shares the CCT form and tone table with edit-halcyon-s, but not the empty record: unused
// channels are marked in another way, so the two record forms must not be exchanged.
const Codec kHalcyonSXCodec{.model = m::halcyon_sx(),
                            .record = personality::kRecordEmptyHalcyonSX,
                            .cct = personality::kCctHalcyon,
                            .bands = m::halcyon_sx_bands(),
                            .ctcss = kHalcyonTable,
                            .commit = kBankCommit,
                            .messages = kHalcyonSXMessages};
// Same reference rule as row_layout_image. Decode and commit must come from the same layout, since
// commit writes back the image that decode reads.
constexpr ImageCodec bank_image(const personality::Codec& codec) {
  return {.codec = codec,
          .decode = personality::bank::page_decode,
          .commit = personality::bank::page_commit};
}
constexpr ImageCodec kHalcyonSImage = bank_image(kHalcyonSCodec);
constexpr ImageCodec kHalcyonSXImage = bank_image(kHalcyonSXCodec);

}  // namespace

// The only row that keeps the IF choice with the image. A choice read from the file is non-zero
// when it was answered before, so decoding does not ask again, while a commit clears it and does.
// One question covers IF and bandsplit, hence no separate bandsplit_question.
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
    .report = {.model_line = "                  Halcyon S Programmer Version 5.2",
               .title = kBankTitles,
               .label = ChannelLabel::Bank},
    .field_help = {.frequency = &editor::kFrequencyHelpBandspread,
                   .tones = &editor::kToneHelpEia,
                   .cct_ste = &editor::kCctSteHelpOneDuration},
    .if_question = &kIfBandsplitQuestion,
    .bandsplit_question = nullptr,
    .codec = &kHalcyonSImage,
};

// The empty field_help leaves all three pointers null, which fits the key loop without help. With
// parks_before_saving false and says_failed_outfile true, leave() skips the parking and adds the
// extra notice if saving fails.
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
    .report = {.model_line = "                       TREKR Series Version 5.2",
               .title = kRowTitles,
               .label = ChannelLabel::Number},
    .field_help = {},
    .if_question = nullptr,
    .bandsplit_question = &kBandsplitQuestion,
    .codec = &kTrekrImage,
};

// Asks no question, so install_hooks leaves ask_radio_if and ask_bandsplit unset; its codec must
// keep a commit form that asks neither.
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
    .report = {.model_line = "              Vesta S with Wideband Software Version 5.2",
               .title = kRowTitles,
               .label = ChannelLabel::Number},
    .field_help = {.frequency = &editor::kFrequencyHelpBandspread,
                   .tones = &editor::kToneHelpRange,
                   .cct_ste = &editor::kCctSteHelpMinutes},
    .if_question = nullptr,
    .bandsplit_question = nullptr,
    .codec = &kVestasWbImage,
};

// The only row with the nine-bit key loop. It has the CCT command like edit-halcyon-s, but no
// question and nothing kept in the 257th character.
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
    .report = {.model_line = "                  Halcyon SX Programmer Version 5.2",
               .title = kBankTitles,
               .label = ChannelLabel::Bank},
    .field_help = {.frequency = &editor::kFrequencyHelpPlain,
                   .tones = &editor::kToneHelpEia,
                   .cct_ste = &editor::kCctSteHelpOneDuration},
    .if_question = nullptr,
    .bandsplit_question = nullptr,
    .codec = &kHalcyonSXImage,
};

// Shows the EIA tone help, as the two Halcyon rows do; these three are the programs that look
// tones up in a table. The computed-tone Vesta rows show the range help instead.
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
    .report = {.model_line = "                       Vesta S Version 5.2",
               .title = kRowTitles,
               .label = ChannelLabel::Number},
    .field_help = {.frequency = &editor::kFrequencyHelpBandspread,
                   .tones = &editor::kToneHelpEia,
                   .cct_ste = &editor::kCctSteHelpMinutes},
    .if_question = nullptr,
    .bandsplit_question = nullptr,
    .codec = &kVestasImage,
};

// Has an IF question but does not keep the choice with the image, so an answer lasts only for the
// run and a file read later starts without one.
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
    .report = {.model_line = "                       Vesta SX Version 5.2",
               .title = kRowTitles,
               .label = ChannelLabel::Number},
    .field_help = {.frequency = &editor::kFrequencyHelpPlain,
                   .tones = &editor::kToneHelpRange,
                   .cct_ste = &editor::kCctSteHelpMinutes},
    .if_question = &kRadioIfQuestion,
    .bandsplit_question = nullptr,
    .codec = &kVestasXImage,
};

// The flow, menu and texts of edit-trekr; only the model codecs differ, and
// its commit asks no bandsplit question.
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
    .report = {.model_line = "                       TREKR Series Version 5.2",
               .title = kRowTitles,
               .label = ChannelLabel::Number},
    .field_help = {},
    .if_question = nullptr,
    .bandsplit_question = nullptr,
    .codec = &kTrekr800Image,
};

}  // namespace single
