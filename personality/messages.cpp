// The validation messages, per deliverable family.
#include "personality/messages.h"

#include <cassert>

#include "screen/screen.h"

namespace personality {
namespace {

enum MessageId { MSG_CHANNEL_INVALID, MSG_OUT_OF_BAND, MSG_CTCSS_INVALID, MSG_DCG_INVALID };

struct FamilyMessages {
  MessageFamily family;
  const char* text[4];  // by MessageId, one %d each, padded to the family's width
  bool bell_first;
  bool lists;  // a tone message opens the valid-code list
  bool park_before_ctcss_list;
  bool park_before_dcg_list;
};

constexpr FamilyMessages kFamilies[] = {
    {MessageFamily::MultiMode,
     {" Channel %d is Invalid                   ", "  Channel %d is Out of Band              ",
      "  CTCSS tone on %d is Invalid            ", "  DCG Code on %d is Invalid              "},
     false,
     false,
     false,
     false},
    {MessageFamily::HalcyonS,
     {" Channel %d is Invalid                 ", " Channel %d is Out of Band             ",
      " CTCSS tone on %d is Invalid           ", " DCG Code on %d is Invalid             "},
     true,
     true,
     true,
     true},
    {MessageFamily::RowLayout,
     {" Channel %d is Invalid                  ", " Channel %d is Out of Band              ",
      " CTCSS tone on %d is Invalid             ", " DCG Code on %d is Invalid               "},
     true,
     true,
     false,
     true},
    {MessageFamily::HalcyonSX,
     {"  Channel %d is Invalid                ", "  Channel %d is Out of Band            ",
      "  CTCSS tone on %d is Invalid          ", "  DCG Code on %d is Invalid            "},
     true,
     true,
     false,
     true},
};

const FamilyMessages& family_messages(MessageFamily f) {
  for (const FamilyMessages& m : kFamilies)
    if (m.family == f) return m;
  assert(false && "every family has a row");
  return kFamilies[0];
}

void show(DataContext& ctx, MessageId id, int number, int cursor_row, int cursor_col) {
  const FamilyMessages& m = family_messages(ctx.family);
  if (m.bell_first) screen::scr_beep(ctx.scr);
  screen::scr_set_cursor(ctx.scr, screen::PROMPT_ROW, 0);
  screen::scr_print(ctx.scr, screen::strprintf(m.text[id], number));
  if (m.lists && (id == MSG_CTCSS_INVALID || id == MSG_DCG_INVALID)) {
    const bool ctcss = id == MSG_CTCSS_INVALID;
    if (ctcss ? m.park_before_ctcss_list : m.park_before_dcg_list) screen::scr_park_cursor(ctx.scr);
    const auto& list = ctcss ? ctx.hooks.show_ctcss_list : ctx.hooks.show_dcg_list;
    if (list) list();
  }
  ctx.grid_cursor = GridCursor{cursor_row, cursor_col};
}

}  // namespace

void msg_channel_invalid(DataContext& ctx, int row, int col) {
  show(ctx, MSG_CHANNEL_INVALID, grid_channel_of(row), row, col);
}
void msg_out_of_band(DataContext& ctx, int row, int col) {
  show(ctx, MSG_OUT_OF_BAND, grid_channel_of(row), row, col);
}
void msg_ctcss_invalid(DataContext& ctx, int channel, int col) {
  show(ctx, MSG_CTCSS_INVALID, channel, grid_row_of(channel), col);
}
void msg_dcg_invalid(DataContext& ctx, int channel, int col) {
  show(ctx, MSG_DCG_INVALID, channel, grid_row_of(channel), col);
}

}  // namespace personality
