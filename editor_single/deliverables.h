// One row per single-personality deliverable: what differs between the
// seven programs, in the order of their table: the model's image codec, the
// field help and the questions are named by the row.
#pragma once

#include "editor_common/ask.h"
#include "editor_common/cct_time.h"
#include "editor_common/grid.h"
#include "editor_common/popups.h"
#include "personality/codec.h"
#include "personality/hex_image.h"
#include "personality/page_decode.h"
#include "personality/report.h"
#include "screen/screen.h"

namespace single {

// The grid frame: channels 1-16, or banks A and B of 8.
enum class GridFrame { Channels, Banks };

// The image codec of a deliverable: its codec row, and the decode and commit
// of its image layout (row per channel, or banks).  decode shows the
// channels in the grid (OUTPUT_GRID) or hands their report lines on
// (OUTPUT_REPORT); commit reads the grid back into the image and returns 1
// after a validation message, else 0.
struct ImageCodec {
  const personality::Codec& codec;
  void (*decode)(personality::DataContext& ctx, const personality::Codec& codec,
                 const personality::HexImage& img, int output,
                 const personality::ReportSink& report);
  int (*commit)(personality::DataContext& ctx, const personality::Codec& codec,
                personality::HexImage& img);
};

// The field help of a deliverable, by kind of field; nullptr: none shown.
struct FieldHelpForms {
  const editor::HelpBox* frequency = nullptr;
  const editor::HelpBox* tones = nullptr;
  const editor::HelpBox* cct_ste = nullptr;
};

struct Deliverable {
  const char* name;         // program name, e.g. "edit-trekr"
  const char* usage_title;  // line 2 of the usage banner
  const char* usage_extra;  // a fifth banner line, or nullptr
  GridFrame frame;
  const editor::GridLoop& loop;
  const editor::CctPopup*
      cct;                   // the Halcyon editors' CCT time: bar, C/T keys, merged before saving
  bool parks_before_saving;  // the cursor is parked before TEMP.PRG is written
  bool says_failed_outfile;  // "FAILED TO OPEN OUTFILE" at (13, 24) when TEMP.PRG cannot be written
  bool keeps_if_choice;      // the 257th character holds the IF/bandsplit answer
  personality::ReportStyle report;
  FieldHelpForms field_help;
  const editor::Question* if_question;         // the IF or radio-IF question, or nullptr
  const editor::Question* bandsplit_question;  // the low-band bandsplit question, or nullptr
  // The model's image codec; every row has one.  Its codec row also gives
  // the validation messages and the empty record a new personality is
  // filled with.
  const ImageCodec* codec;
};

// The seven rows in the order of the deliverable table.
extern const Deliverable kHalcyonS;
extern const Deliverable kTrekr;
extern const Deliverable kVestasWb;
extern const Deliverable kHalcyonSX;
extern const Deliverable kVestas;
extern const Deliverable kVestasX;
extern const Deliverable kTrekr800;
// The seven rows in that order.
inline constexpr const Deliverable* kAll[] = {&kHalcyonS, &kTrekr,   &kVestasWb, &kHalcyonSX,
                                              &kVestas,   &kVestasX, &kTrekr800};

// The validation messages of the single-personality programs.
extern const personality::MessageForm kHalcyonSMessages;
extern const personality::MessageForm kRowLayoutMessages;
extern const personality::MessageForm kHalcyonSXMessages;

}  // namespace single
