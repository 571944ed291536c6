// Pieces of the program flow that the editor families share: the usage
// banner, the prompt line, editing until the commit succeeds, and the end of
// the print operation.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "personality/context.h"
#include "personality/report.h"
#include "platform/machine.h"
#include "screen/screen.h"

namespace editor {

// The main window that every editor screen stands in.
inline constexpr screen::Window kMainWindow{
    screen::WindowKind::Framed, {1, 78, 4, 23}, screen::SLOT_MAIN};

// The usage banner on standard output, one line each: the maker's line, the
// title, the maker's notice and contact lines, and `extra` when there is one.
void usage_banner(const char* title, const char* extra = nullptr);

// The two arguments of every editor: the personality file path, whole, and
// the operation, of which only the first character counts (an empty one is
// "any other letter").
struct CommandLine {
  std::string path;
  char op;
};
// Any other count of arguments prints the usage banner (none without a
// title) and ends the program with EXIT_ERROR.
[[nodiscard]] CommandLine command_line(const std::vector<std::string>& args, const char* title,
                                       const char* extra = nullptr);

// The letter commands that the single-personality and legacy menus share:
// Enter or E edits; Escape, B, Q or X leaves and saves; "?" or H opens the
// key help (letters in either case).  Every other key is the menu's own.
enum class MenuCommand { Other, Edit, Leave, KeyHelp };
[[nodiscard]] MenuCommand menu_command(std::uint8_t ascii);

// Writes a 41-character prompt at row 24, column 0, blanks the rest of the
// row and parks the cursor.
void prompt_show(screen::Screen& s, const char* text);

// Edits the grid from row 6, column 8 until a commit succeeds: edit() (the
// grid key loop), then commit(), again while the commit reports a fault; a
// failed commit has put the cursor on the faulty field.  Only a key or a
// question that ends the program leaves otherwise.
void edit_until_commit(personality::GridCursor& cursor, const std::function<void()>& edit,
                       const std::function<int()>& commit);

// The line "<lead><reason><tail>" for a row from column `col`, padded with
// blanks to the end of the row.  Where it is too long for the row, the end
// of the reason gives way, marked "...", so that the lead and the tail (the
// way out) always stand whole.
[[nodiscard]] std::string fitted_line(std::string_view lead, std::string_view reason,
                                      std::string_view tail, int col);
// Writes fitted_line() at (row, col) and parks the cursor.
void show_fitted(screen::Screen& s, int row, int col, std::string_view lead,
                 std::string_view reason, std::string_view tail = {});
// The line of an output file that could not be written, fitted at (row,
// col): "  TEMP.PRG could not be written: <reason><tail>".
void show_write_failure(screen::Screen& s, int row, int col, const char* name,
                        std::string_view reason, std::string_view tail = {});

// Where a failed save says why, and what else it does first.
struct SaveFailure {
  int row = screen::PROMPT_ROW;  // the reason is written at (row, col), fitted
  int col = 0;                   // to the end of the row
  void (*beep)(screen::Screen& s) = screen::scr_beep;
  void (*also)(screen::Screen& s) = nullptr;  // a family's own notice, if any
};

// Writes `image` to TEMP.PRG whole and ends the program with EXIT_SAVED.
// While it cannot be written the edits stay in memory: the failure beeps,
// says on its row what failed and why ("  TEMP.PRG could not be written:
// Permission denied - Esc to retry, Q to quit", the reason shortened where
// the row is too short for it), and waits; Escape or Enter tries again, Q
// or q gives up with EXIT_ERROR and nothing written.
[[noreturn]] void save_temp(screen::Screen& s, std::string_view image,
                            const SaveFailure& failure = {});

// The report of the print operation replaces TEMP.PRG.  When the
// personality file is the file TEMP.PRG holds (the same path, a hard link,
// a link to it) the print ends here, before anything is written, with
// EXIT_ERROR and a line that says why.  A TEMP.PRG that is itself a link is
// no reason: the report replaces the link, not the file it points at.
void print_refuse_temp_prg(const std::string& personality_path);

// The end of the print operation: writes the report to TEMP.PRG whole, runs
// the print step and ends the program with EXIT_NOT_SAVED.  A report file
// that cannot be created ends it with EXIT_SAVED and nothing printed; one
// whose write fails with EXIT_ERROR; so does a print command that cannot be
// started, ends with a status other than 0 or is ended by a signal (the
// report stays in TEMP.PRG).  Each says why on standard error.
[[noreturn]] void report_close_and_print(platform::Machine& pc, personality::Report& report);

}  // namespace editor
