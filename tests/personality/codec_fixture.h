// A scripted machine, its screen and a data context for the codec tests, and
// the codec rows of the five multi-mode programs, built from the data
// layer's forms as the program rows choose them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "personality/codec.h"
#include "personality/context.h"
#include "personality/models/models.h"
#include "platform/scripted.h"
#include "screen/screen.h"

namespace codec_test {

// The multi-mode programs' messages: 41 characters on row 24, no bell, no
// lists.
inline constexpr personality::MessageForm kMultiModeMessages{
    .text = {" Channel %d is Invalid                   ",
             "  Channel %d is Out of Band              ",
             "  CTCSS tone on %d is Invalid            ",
             "  DCG Code on %d is Invalid              "},
    .row = 24,
    .col = 0,
    .bell_first = false,
    .lists = false,
    .park_before_ctcss_list = false,
    .park_before_dcg_list = false};

// The row-layout single-personality programs' messages: a bell first, and
// the valid-code lists after a tone message, the cursor parked for DCG only.
inline constexpr personality::MessageForm kRowLayoutMessages{
    .text = {" Channel %d is Invalid                  ", " Channel %d is Out of Band              ",
             " CTCSS tone on %d is Invalid             ",
             " DCG Code on %d is Invalid               "},
    .row = 24,
    .col = 0,
    .bell_first = true,
    .lists = true,
    .park_before_ctcss_list = false,
    .park_before_dcg_list = true};

struct Rig {
  explicit Rig(const personality::MessageForm& messages = kMultiModeMessages)
      : scr(pc), ctx(scr, messages) {}
  platform::ScriptedMachine pc;
  screen::Screen scr;
  personality::DataContext ctx;

  std::string row24() const { return pc.screen_line(24); }
  bool row24_blank() const { return row24().find_first_not_of(' ') == std::string::npos; }
};

// The codec row of a multi-mode program by its name.
inline personality::Codec codec_of(std::string_view deliverable) {
  namespace m = personality::models;
  using personality::Codec;
  constexpr personality::CtcssTable k98{0x98};
  if (deliverable == "edit990-vestas-wb")
    return Codec{.model = m::vestas_wb(),
                 .record = personality::kRecordEmpty000F,
                 .cct = personality::kCctComputed,
                 .bands = m::vestas_wb_bands(),
                 .ctcss = k98,
                 .commit = {.clears_if_choice = false,
                            .parks_first = true,
                            .asks_bandsplit = false,
                            .tones = personality::TonesRead::ReceiveRows},
                 .messages = kMultiModeMessages};
  if (deliverable == "edit990-trekr")
    return Codec{.model = m::trekr(),
                 .record = personality::kRecordEmptyTrekr,
                 .cct = personality::kCctComputed,
                 .bands = m::trekr_bands(),
                 .ctcss = k98,
                 .commit = {.clears_if_choice = false,
                            .parks_first = false,
                            .asks_bandsplit = true,
                            .tones = personality::TonesRead::ReceiveRows},
                 .messages = kMultiModeMessages};
  if (deliverable == "edit990-vestas")
    return Codec{.model = m::vestas(),
                 .record = personality::kRecordEmpty000F,
                 .cct = personality::kCctVestaS,
                 .bands = m::vestas_bands(),
                 .ctcss = k98,
                 .commit = {.clears_if_choice = false,
                            .parks_first = true,
                            .asks_bandsplit = false,
                            .tones = personality::TonesRead::ReceiveRows},
                 .messages = kMultiModeMessages};
  if (deliverable == "edit990-trekr800")
    return Codec{.model = m::trekr800(),
                 .record = personality::kRecordEmptyTrekr800,
                 .cct = personality::kCctAsRead800,
                 .bands = m::trekr800_bands(),
                 .ctcss = k98,
                 .commit = {.clears_if_choice = false,
                            .parks_first = false,
                            .asks_bandsplit = false,
                            .tones = personality::TonesRead::ReceiveRows},
                 .messages = kMultiModeMessages};
  if (deliverable == "edit990-vestasx")
    return Codec{.model = m::vestasx(),
                 .record = personality::kRecordEmpty000F,
                 .cct = personality::kCctComputed,
                 .bands = m::vestasx_bands(),
                 .ctcss = k98,
                 .commit = {.clears_if_choice = true,
                            .parks_first = true,
                            .asks_bandsplit = false,
                            .tones = personality::TonesRead::ReceiveRows},
                 .messages = kMultiModeMessages};
  throw std::invalid_argument("no codec row for " + std::string(deliverable));
}

// The codec row of a row-layout single-personality program by its name:
// the cursor parked first and the tones of every row read; edit-trekr with
// its CCT as read and 000F marks, edit-vestasx with the 135 MHz classifier.
inline personality::Codec single_codec_of(std::string_view deliverable) {
  namespace m = personality::models;
  using personality::Codec;
  constexpr personality::CtcssTable k98{0x98};
  constexpr personality::CommitForm kPlain{.clears_if_choice = false,
                                           .parks_first = true,
                                           .asks_bandsplit = false,
                                           .tones = personality::TonesRead::EveryRow};
  if (deliverable == "edit-trekr")
    return Codec{.model = m::trekr(),
                 .record = personality::kRecordEmpty000F,
                 .cct = personality::kCctAsReadTrekr,
                 .bands = m::trekr_bands(),
                 .ctcss = k98,
                 .commit = {.clears_if_choice = false,
                            .parks_first = true,
                            .asks_bandsplit = true,
                            .tones = personality::TonesRead::EveryRow},
                 .messages = kRowLayoutMessages};
  if (deliverable == "edit-vestas-wb")
    return Codec{.model = m::vestas_wb(),
                 .record = personality::kRecordEmpty000F,
                 .cct = personality::kCctComputed,
                 .bands = m::vestas_wb_bands(),
                 .ctcss = k98,
                 .commit = kPlain,
                 .messages = kRowLayoutMessages};
  if (deliverable == "edit-vestas")
    return Codec{.model = m::vestas(),
                 .record = personality::kRecordEmpty000F,
                 .cct = personality::kCctVestaS,
                 .bands = m::vestas_bands(),
                 .ctcss = {0x01},
                 .commit = kPlain,
                 .messages = kRowLayoutMessages};
  if (deliverable == "edit-vestasx")
    return Codec{.model = m::vestasx(),
                 .record = personality::kRecordEmpty000F,
                 .cct = personality::kCctComputed,
                 .bands = m::vestasx_135_bands(),
                 .ctcss = k98,
                 .commit = {.clears_if_choice = true,
                            .parks_first = true,
                            .asks_bandsplit = false,
                            .tones = personality::TonesRead::EveryRow},
                 .messages = kRowLayoutMessages};
  if (deliverable == "edit-trekr800")
    return Codec{.model = m::trekr800(),
                 .record = personality::kRecordEmptyTrekr800,
                 .cct = personality::kCctAsRead800,
                 .bands = m::trekr800_bands(),
                 .ctcss = k98,
                 .commit = kPlain,
                 .messages = kRowLayoutMessages};
  throw std::invalid_argument("no codec row for " + std::string(deliverable));
}

// The codec row of the multi-mode program of a radio model.
inline personality::Codec codec_of(const personality::Model& model) {
  namespace m = personality::models;
  if (&model == &m::vestas_wb()) return codec_of("edit990-vestas-wb");
  if (&model == &m::trekr()) return codec_of("edit990-trekr");
  if (&model == &m::vestas()) return codec_of("edit990-vestas");
  if (&model == &m::trekr800()) return codec_of("edit990-trekr800");
  return codec_of("edit990-vestasx");
}

}  // namespace codec_test
