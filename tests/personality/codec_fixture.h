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
    {" Channel %d is Invalid                   ", "  Channel %d is Out of Band              ",
     "  CTCSS tone on %d is Invalid            ", "  DCG Code on %d is Invalid              "},
    24,
    0,
    false,
    false,
    false,
    false};

// The row-layout single-personality programs' messages: a bell first, and
// the valid-code lists after a tone message, the cursor parked for DCG only.
inline constexpr personality::MessageForm kRowLayoutMessages{
    {" Channel %d is Invalid                  ", " Channel %d is Out of Band              ",
     " CTCSS tone on %d is Invalid             ", " DCG Code on %d is Invalid               "},
    24,
    0,
    true,
    true,
    false,
    true};

// When the commits read the tones: the multi-mode ones of rows with a
// receive frequency, the single-personality ones of every row.
inline constexpr personality::TonesRead kRxRows = personality::TonesRead::ReceiveRows;
inline constexpr personality::TonesRead kEveryRow = personality::TonesRead::EveryRow;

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
    return Codec{m::vestas_wb(),
                 personality::kRecordEmpty000F,
                 personality::kCctComputed,
                 m::vestas_wb_bands(),
                 k98,
                 {false, true, false, kRxRows},
                 kMultiModeMessages};
  if (deliverable == "edit990-trekr")
    return Codec{
        m::trekr(), personality::kRecordEmptyTrekr, personality::kCctComputed, m::trekr_bands(),
        k98,        {false, false, true, kRxRows},  kMultiModeMessages};
  if (deliverable == "edit990-vestas")
    return Codec{
        m::vestas(), personality::kRecordEmpty000F, personality::kCctVestaS, m::vestas_bands(),
        k98,         {false, true, false, kRxRows}, kMultiModeMessages};
  if (deliverable == "edit990-trekr800")
    return Codec{m::trekr800(),
                 personality::kRecordEmptyTrekr800,
                 personality::kCctAsRead800,
                 m::trekr800_bands(),
                 k98,
                 {false, false, false, kRxRows},
                 kMultiModeMessages};
  if (deliverable == "edit990-vestasx")
    return Codec{
        m::vestasx(), personality::kRecordEmpty000F, personality::kCctComputed, m::vestasx_bands(),
        k98,          {true, true, false, kRxRows},  kMultiModeMessages};
  throw std::invalid_argument("no codec row for " + std::string(deliverable));
}

// The codec row of a row-layout single-personality program by its name:
// the cursor parked first and the tones of every row read; edit-trekr with
// its CCT as read and 000F marks, edit-vestasx with the 135 MHz classifier.
inline personality::Codec single_codec_of(std::string_view deliverable) {
  namespace m = personality::models;
  using personality::Codec;
  constexpr personality::CtcssTable k98{0x98};
  constexpr personality::CommitForm kPlain{false, true, false, kEveryRow};
  if (deliverable == "edit-trekr")
    return Codec{m::trekr(),
                 personality::kRecordEmpty000F,
                 personality::kCctAsReadTrekr,
                 m::trekr_bands(),
                 k98,
                 {false, true, true, kEveryRow},
                 kRowLayoutMessages};
  if (deliverable == "edit-vestas-wb")
    return Codec{m::vestas_wb(),
                 personality::kRecordEmpty000F,
                 personality::kCctComputed,
                 m::vestas_wb_bands(),
                 k98,
                 kPlain,
                 kRowLayoutMessages};
  if (deliverable == "edit-vestas")
    return Codec{m::vestas(),
                 personality::kRecordEmpty000F,
                 personality::kCctVestaS,
                 m::vestas_bands(),
                 {0x01},
                 kPlain,
                 kRowLayoutMessages};
  if (deliverable == "edit-vestasx")
    return Codec{m::vestasx(),
                 personality::kRecordEmpty000F,
                 personality::kCctComputed,
                 m::vestasx_135_bands(),
                 k98,
                 {true, true, false, kEveryRow},
                 kRowLayoutMessages};
  if (deliverable == "edit-trekr800")
    return Codec{m::trekr800(),
                 personality::kRecordEmptyTrekr800,
                 personality::kCctAsRead800,
                 m::trekr800_bands(),
                 k98,
                 kPlain,
                 kRowLayoutMessages};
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
