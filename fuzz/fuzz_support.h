// What the fuzz targets share: reading the fuzz input from the front, a
// scratch working directory, the key bytes of the whole-program targets,
// the whole-program run itself, and the checks that more than one target
// makes.  A failed check prints what went wrong
// and aborts, which libFuzzer reports as a crash and keeps the input of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "personality/grid_layout.h"
#include "platform/scripted.h"
#include "platform/terminal.h"

// Only declared here: the terminal target includes curses, whose names the
// screen layer below the data context also uses.
namespace personality {
struct DataContext;
}

namespace fuzz {

// Prints "fuzz check failed: ..." and aborts.
[[noreturn]] void fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Prints the 25 lines of the screen to standard error.
void print_screen(const platform::ScriptedMachine& pc);

// Whether a field of grid row `row` is as the blanking leaves it (blanks,
// and the point of a frequency or tone), and whether all six are.
bool grid_field_blank(const platform::ScriptedMachine& pc, int row, personality::GridFieldId field);
bool grid_row_blank(const platform::ScriptedMachine& pc, int row);

// Has the radio-IF and bandsplit questions that a decode or commit asks
// through `data`'s hooks answered from `answers`: bit 0 the IF answer, 1 or
// 2, taken only while none is held; bit 1 the bandsplit answer, 1 or 2.
void answer_questions(personality::DataContext& data, unsigned answers);
// Fails unless a refused commit left `data`'s grid cursor on the first
// column of a field of the grid, where a validation message leaves it;
// `what` opens the message.
void expect_cursor_on_field(const personality::DataContext& data, const std::string& what);

// The fuzz input, taken from the front; past its end every byte reads as 0.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size)
      : data_(reinterpret_cast<const char*>(data), size) {}

  std::uint8_t take() { return data_.empty() ? 0 : take_n(1)[0]; }
  std::uint16_t take16() {
    const std::uint8_t low = take();
    return static_cast<std::uint16_t>(low | take() << 8);
  }
  // Up to n bytes: fewer when the input ends first.
  std::string_view take_n(std::size_t n) {
    std::string_view got = data_.substr(0, n);
    data_.remove_prefix(got.size());
    return got;
  }
  std::string_view rest() { return take_n(data_.size()); }
  std::size_t left() const { return data_.size(); }

 private:
  std::string_view data_;
};

// A directory of its own under /dev/shm (or /tmp) for the files a target
// writes.  While an Inside is alive it is the current directory; the
// directory the fuzzer was started in is given back afterwards, so that its
// relative corpus and artifact paths still hold.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // Writes a file of the directory; nullopt removes it.
  void put(const std::string& name, const std::optional<std::string_view>& data) const;
  // The file's bytes, or nullopt when there is none.
  std::optional<std::string> get(const std::string& name) const;
  // Removes every file but those named.
  void clear_except(std::span<const std::string> keep) const;
  // Every file name in the directory.
  std::vector<std::string> names() const;

  struct Inside {
    explicit Inside(const ScratchDir& dir);
    ~Inside();
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;
    int back_fd;
  };

 private:
  explicit ScratchDir(std::string path);  // an existing directory, removed when destroyed

  std::string path_;
};

// One key of a whole-program run from one input byte, so that a key script
// is mostly readable text:
//   00h        Alt held and no key waiting;
//   01h-7Fh    the character as a US keyboard types it (1Bh Escape, 0Dh
//              Enter, 09h Tab, 08h Backspace, 01h-1Ah the Ctrl letters);
//   80h-FFh    the extended key of scan code (byte - 80h) with ASCII 0:
//              BBh F1, BCh F2, BFh F5, C7h Home, C8h Up, C9h PgUp, CBh Left,
//              CDh Right, CFh End, D0h Down, D1h PgDn.
unsigned key_of_byte(std::uint8_t b);

// One program of a family and the body that runs it.
struct Program {
  const char* name;
  platform::ProgramBody body;
};

// The programs of a family, in the order of its rows: each runs the
// family's editor_main with its row.
template <typename Row>
std::vector<Program> programs_of(std::span<const std::type_identity_t<Row>* const> rows,
                                 void (*editor_main)(platform::Machine&, const Row&,
                                                     const std::vector<std::string>&)) {
  std::vector<Program> out;
  for (const Row* row : rows) {
    out.push_back({row->name,
                   [row, editor_main](platform::Machine& pc, const std::vector<std::string>& args) {
                     editor_main(pc, *row, args);
                   }});
  }
  return out;
}

// The input of a whole-program target:
//   byte 0       the program: index into the family's list, modulo its size;
//   byte 1       bits 0-1 the operation ("1", "2", "3", or "4", which is
//                any other letter), bits 2-3 the video mode (3, 2, 7, 3);
//   bytes 2-3    the personality file's length, low byte first; FFFFh: no
//                file at all;
//   then         the personality file (shorter when the input ends first);
//   the rest     the keys, one byte each (key_of_byte).
// The program runs in the scratch directory with the default PRG2.DEF and
// the personality file "p.bin".
struct RunOutcome {
  const Program* program = nullptr;
  char op = '1';
  std::optional<std::string> personality;  // the file given; nullopt: none
  int status = -1;                         // the exit status; -1: the keys ran out first
  std::optional<std::string> temp_prg;
  std::optional<std::string> hex_prg;
};

// Runs the program the input chooses and checks what holds for every
// family: the run ends through an exit status of 0, 1 or 2 (or by reading
// past the last key, which only ends the run), the personality file is left
// as it was, and no other file than TEMP.PRG and HEX.PRG is left behind (a
// scratch file of a half-done write would be).  The family's target checks
// the outcome's TEMP.PRG and HEX.PRG.  With PRGEDIT_FUZZ_TRACE set in the
// environment it prints the outcome and the last screen.
RunOutcome run_whole(std::span<const Program> programs, const std::uint8_t* data, std::size_t size);
// Opens what run `r` saved (its TEMP.PRG as the personality file,
// operation "1", video mode 3) and types `keys`: the run that tells whether
// a saved personality comes back as it was saved.
RunOutcome run_reopened(std::span<const Program> programs, const RunOutcome& r,
                        std::string_view keys);
// Fails unless `again` ended with status 0 and saved `expected`, naming the
// bytes that differ from what `first` saved.
void expect_saved_again(const RunOutcome& first, const RunOutcome& again,
                        const std::string& expected);

// A text ends with CR LF; a printed report also opens with the maker's line.
bool ends_with_line_end(std::string_view text);
bool report_is_whole(std::string_view report);

// A check of one file a run left, given the file's bytes.
using FileCheck = std::function<void(const std::string&)>;
// Fails unless run `r` left TEMP.PRG only after a save (status 0, an
// operation other than "3"), where `saved` checks it, or after printing
// (status 1, operation "3") as a whole report, which `printed` checks
// further where given; and HEX.PRG only where `hex` is given, which checks
// it.
void check_files(const RunOutcome& r, const FileCheck& saved, const FileCheck& printed,
                 const FileCheck& hex);

// The first n bytes of a file, zero bytes behind the end of a shorter one:
// what a reader of n-byte images keeps.
std::string first_bytes(std::string_view file, std::size_t n);

// Where text holds its first character that is no hex digit 0-9 or A-F;
// npos: nowhere.
std::size_t first_non_hex_digit(std::string_view text);

// The input of a whole-program run of program `program` of the family, with
// operation "1" in video mode 3, the file and the key bytes.
std::string edit_input(std::size_t program, std::string_view file, std::string_view keys);

}  // namespace fuzz
