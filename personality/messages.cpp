// The validation messages, in the form the deliverable gives them.
#include "personality/messages.h"

#include "screen/screen.h"

namespace personality {
namespace {

// The values index ctx.messages.text, so their order must match the order of the texts there.
enum MessageId { MSG_CHANNEL_INVALID, MSG_OUT_OF_BAND, MSG_CTCSS_INVALID, MSG_DCG_INVALID };

void show(DataContext& ctx, MessageId id, int number, int cursor_row, int cursor_col) {
  const MessageForm& m = ctx.messages;
  if (m.bell_first) m.beep(ctx.scr);
  screen::scr_set_cursor(ctx.scr, m.row, m.col);
  // The text itself is the format string, and number is the one argument it can use.
  screen::scr_print(ctx.scr, screen::strprintf(m.text[id], number));
  if (m.lists && (id == MSG_CTCSS_INVALID || id == MSG_DCG_INVALID)) {
    const bool ctcss = id == MSG_CTCSS_INVALID;
    if (ctcss ? m.park_before_ctcss_list : m.park_before_dcg_list) screen::scr_park_cursor(ctx.scr);
    const auto& list = ctcss ? ctx.hooks.show_ctcss_list : ctx.hooks.show_dcg_list;
    // A hook left unset is skipped, and the message then stands without a list.
    if (list) list();
  }
  // Set after the list hook has run, so on return ctx.grid_cursor names the faulty field even if
  // the hook moved it.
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
