/*
 * Turns key words into edits of the channel grid, whose cells on the screen are the only store of
 * the values while a page is edited. grid_edit reads a key, lets the loop row's action function
 * name a GridAction, has grid_act carry it out and then brings the row back into range. Column
 * steps, blanking and help all take their limits from kGridFields, so they follow that table
 * together. The frame functions draw the titles and channel numbers around the cells.
 */
#include "editor_common/grid.h"

#include <string>

#include "platform/exit.h"

namespace editor {

namespace {

using personality::COL_TX_FREQ;
using personality::GRID_FIRST_ROW;
using personality::GRID_LAST_ROW;
using personality::GridField;
using personality::kGridFieldCount;
using personality::kGridFields;

// One string written from the Tx frequency column; its inner blanks place each title over its
// field, so a change to the field columns needs new spacing here.
constexpr const char* kTitles = "Tx Freq.      Rx Freq.     Tx Tone      Rx Tone      cct     ste";

int field_index(int col) {
  // Both ends of a field are inclusive. A column between fields gives -1, which the callers treat
  // as no field.
  for (int i = 0; i < kGridFieldCount; ++i)
    if (col >= kGridFields[i].first && col <= kGridFields[i].last) return i;
  return -1;
}

// Tab goes to the first column of the next field; from STE to the next row.
void tab(GridCursor& c) {
  const int i = field_index(c.col);
  if (i < 0) return;
  if (i + 1 < kGridFieldCount) {
    c.col = kGridFields[i + 1].first;
  } else {
    c.col = COL_TX_FREQ;
    ++c.row;
  }
}

void advance(GridCursor& c) {
  c.col = grid_next_column(c.col);
  // Reaching column 8 means that the step wrapped from the end of the row, so the row moves on
  // too. It may pass the last row; the callers deal with that.
  if (c.col == COL_TX_FREQ) ++c.row;
}

void put_char(screen::Screen& s, int row, int col, char ch) {
  // The explicit length of 1 makes a zero byte a character to write instead of the end of the
  // text.
  screen::scr_put_string(s, row, col, std::string_view(&ch, 1));
}

// F2: the character above the cursor fills its column down to row 21; each
// row is written before the next one reads it.
void copy_down(screen::Screen& s, GridCursor& c) {
  // Row 6 has only the titles above it, so there is nothing to copy and the cursor stays where it
  // is.
  if (c.row == GRID_FIRST_ROW) return;
  for (int r = c.row; r <= GRID_LAST_ROW; ++r)
    put_char(s, r, c.col, static_cast<char>(screen::scr_read_char_above(s, r, c.col)));
  // Only the column moves: from the last column of STE this goes to column 8 of the same row,
  // where typing would go on to the next row.
  c.col = grid_next_column(c.col);
}

// Accepts the characters a cell may hold, without regard to the field: digits, blank, D, N and Y,
// and R and T for the KeyCode loops only. Whether the finished value makes sense is not checked
// here.
bool grid_character(unsigned code, bool with_r_and_t) {
  if (code == ' ' || (code >= '0' && code <= '9')) return true;
  switch (code) {
    case 'D':
    case 'N':
    case 'Y':
    case 'd':
    case 'n':
    case 'y': return true;
    case 'R':
    case 'T':
    case 'r':
    case 't': return with_r_and_t;
    default: return false;
  }
}

GridAction keycode_action(platform::KeyWord key) {
  const screen::KeyCode code = screen::key_code(key);
  // Asked before the switch, so a code shared by a character and an extended key is typed, not
  // treated as a command.
  if (grid_character(code, true)) return GridAction::Type;
  switch (code) {
    case screen::KEY_BACKSPACE:
    case screen::KEY_LEFT: return GridAction::Left;
    case screen::KEY_TAB: return GridAction::Tab;
    case screen::KEY_ENTER: return GridAction::NewRow;
    case screen::KEY_ESC:
    case screen::KEY_F1: return GridAction::End;
    case screen::KEY_F2: return GridAction::CopyDown;
    case screen::KEY_F5: return GridAction::Help;
    case screen::KEY_HOME: return GridAction::Home;
    case screen::KEY_UP: return GridAction::Up;
    case screen::KEY_RIGHT: return GridAction::Right;
    case screen::KEY_DOWN: return GridAction::Down;
    default: return GridAction::None;
  }
}

GridAction keycode_action_without_help(platform::KeyWord key) {
  const GridAction a = keycode_action(key);
  return a == GridAction::Help ? GridAction::None : a;
}

// Keeps scan codes clear of ASCII: typed "H" is 48H and means help, while the Up key, scan code
// 48H, arrives as 148H.
constexpr unsigned kExtended = 0x100;

GridAction nine_bit_action(platform::KeyWord key) {
  const unsigned code = key_code9(key);
  if (grid_character(code, false)) return GridAction::Type;
  switch (code) {
    case screen::KEY_BACKSPACE:
    case kExtended + screen::KEY_LEFT: return GridAction::Left;
    case screen::KEY_TAB: return GridAction::Tab;
    case screen::KEY_ENTER: return GridAction::NewRow;
    case screen::KEY_ESC:
    case kExtended + screen::KEY_F1: return GridAction::End;
    case '?':
    case 'H':
    case 'h': return GridAction::Help;
    case kExtended + screen::KEY_HOME: return GridAction::Home;
    case kExtended + screen::KEY_UP: return GridAction::Up;
    case kExtended + screen::KEY_RIGHT: return GridAction::Right;
    case kExtended + screen::KEY_DOWN: return GridAction::Down;
    default: return GridAction::Beep;
  }
}

}  // namespace

const GridLoop kGridEdit{.action = keycode_action, .beep = screen::scr_beep};
const GridLoop kGridEditWithoutHelp{.action = keycode_action_without_help,
                                    .beep = screen::scr_beep};
const GridLoop kGridEditNineBit{.action = nine_bit_action, .beep = screen::scr_beep};

int grid_next_column(int col) {
  const int i = field_index(col);
  if (i < 0) return col + 1;
  const GridField& f = kGridFields[i];
  // The modulo takes the last field back to the first.
  if (col == f.last) return kGridFields[(i + 1) % kGridFieldCount].first;
  // Example: with the point at column 12, column 11 steps to 13. A field without a point holds 0
  // there, which never matches.
  return col + 1 == f.point ? col + 2 : col + 1;
}

int grid_prev_column(int col) {
  const int i = field_index(col);
  if (i < 0) return col - 1;
  const GridField& f = kGridFields[i];
  // The field count is added before the modulo so that the index cannot go negative: with six
  // fields, field 0 gives (0 + 6 - 1) % 6 = 5, the last one.
  if (col == f.first) return kGridFields[(i + kGridFieldCount - 1) % kGridFieldCount].last;
  return col - 1 == f.point ? col - 2 : col - 1;
}

void grid_blank_fields(screen::Screen& s) {
  for (const GridField& f : kGridFields)
    screen::scr_fill_rect(s, f.first, f.last + 1, GRID_FIRST_ROW, GRID_LAST_ROW + 1,
                          s.colours.grid_field);
  // The points come after the fill, which would otherwise blank them.
  for (int row = GRID_FIRST_ROW; row <= GRID_LAST_ROW; ++row) {
    for (const GridField& f : kGridFields)
      if (f.point) screen::scr_put_string(s, row, f.point, ".");
  }
}

void help_for_column(int col, const GridHelp& help) {
  for (const GridField& f : kGridFields) {
    // The range ends at help_last, not last, so help can cover columns beyond the editable ones.
    if (col < f.first || col > f.help_last) continue;
    const std::function<void()>& pop_up = f.help == personality::FieldHelp::Frequency
                                              ? help.frequency
                                          : f.help == personality::FieldHelp::Tones ? help.tones
                                                                                    : help.cct_ste;
    if (pop_up) pop_up();
    return;
  }
}

GridHelp grid_help_boxes(screen::Screen& s, screen::WindowKind kind, int slot,
                         const HelpBox* frequency, const HelpBox* tones, const HelpBox* cct_ste) {
  auto shown = [&s, kind, slot](const HelpBox* box) -> std::function<void()> {
    // An empty function, which help_for_column tests for before calling.
    if (!box) return {};
    // Holds the screen by reference and the box by pointer, so both must outlive the returned
    // GridHelp.
    return [&s, kind, slot, box] { help_show(s, *box, kind, slot); };
  };
  return GridHelp{shown(frequency), shown(tones), shown(cct_ste)};
}

void grid_draw_titles(screen::Screen& s) {
  screen::scr_put_string(s, 5, COL_TX_FREQ, kTitles);
}

void grid_number_rows(screen::Screen& s, int col, const char* format,
                      const std::function<int(int row)>& number_of) {
  for (int row = GRID_FIRST_ROW; row <= GRID_LAST_ROW; ++row)
    screen::scr_print_at(s, row, col, screen::strprintf(format, number_of(row)));
}

void grid_draw_channel_frame(screen::Screen& s) {
  grid_draw_titles(s);
  grid_number_rows(s, 3, "%d", personality::grid_channel_of);
}

void grid_draw_bank_frame(screen::Screen& s) {
  constexpr int kBankSize = personality::kGridChannels / 2;
  grid_draw_titles(s);
  screen::scr_put_string(s, personality::grid_row_of(1), 3, "A");
  screen::scr_put_string(s, personality::grid_row_of(kBankSize + 1), 3, "B");
  grid_number_rows(s, 5, "%d", [](int row) {
    const int channel = personality::grid_channel_of(row);
    // With 16 channels a bank holds 8, so channel 11 is shown as 3 under B.
    return channel > kBankSize ? channel - kBankSize : channel;
  });
}

void grid_act(screen::Screen& s, GridCursor& c, GridAction action, std::uint8_t ascii,
              const std::function<void(int col)>& help, const GridLoop& loop) {
  switch (action) {
    case GridAction::None:
    case GridAction::End: break;
    case GridAction::Beep: loop.beep(s); break;
    case GridAction::Type:
      put_char(s, c.row, c.col, static_cast<char>(ascii));
      advance(c);
      break;
    case GridAction::Left: c.col = grid_prev_column(c.col); break;
    case GridAction::Right:
      advance(c);
      // Stops the wrap that typing makes: from the last column of row 21, Right goes to column 8
      // of row 21, not of row 6.
      if (c.row > GRID_LAST_ROW) c.row = GRID_LAST_ROW;
      break;
    // May leave row 5, as Down may leave row 22; grid_edit turns either into row 6 before the
    // cursor is set, so another caller has to do the same.
    case GridAction::Up: --c.row; break;
    case GridAction::Down: ++c.row; break;
    case GridAction::Home: c = GridCursor{GRID_FIRST_ROW, COL_TX_FREQ}; break;
    case GridAction::Tab: tab(c); break;
    case GridAction::NewRow:
      c.col = COL_TX_FREQ;
      ++c.row;
      break;
    case GridAction::CopyDown: copy_down(s, c); break;
    case GridAction::Help:
      if (help) help(c.col);
      break;
  }
}

void grid_edit(screen::Screen& s, GridCursor& c, const GridLoop& loop,
               const std::function<void(int col)>& help) {
  screen::scr_set_cursor(s, c.row, c.col);
  for (;;) {
    const platform::KeyWord key = loop.read_key(s);
    const GridAction action = loop.action(key);
    // Returns before the row check and the cursor call, so c keeps the place where editing
    // stopped.
    if (action == GridAction::End) return;
    const std::uint8_t ascii = screen::key_ascii(key);
    grid_act(s, c, action, ascii, help, loop);
    // Down, Enter, Tab and typing wrap from the last row to the first; Up
    // stops at the first.
    if (c.row < GRID_FIRST_ROW || c.row > GRID_LAST_ROW) c.row = GRID_FIRST_ROW;
    screen::scr_set_cursor(s, c.row, c.col);
    // Tests the ASCII byte, not the action, so it holds for each loop row, and after the action
    // has been carried out. An extended key has 0 here and cannot match.
    if (ascii == 'Q') platform::program_exit(platform::EXIT_ERROR);
  }
}

}  // namespace editor
