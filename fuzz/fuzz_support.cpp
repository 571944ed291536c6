/*
 * Runs a whole editor program on a scripted machine inside a private directory and checks what it
 * leaves there. run_whole cuts one fuzz input into program, operation, video mode, personality
 * file and keys, runs the program with the scratch directory as the current one, and gathers the
 * files left into a RunOutcome. That outcome can go to check_files, and a saved file can go back
 * in through run_reopened and be compared by expect_saved_again. edit_input builds the layout that
 * run_whole reads, so the two must change together. Successive runs share one directory, so each
 * run empties it first.
 */
#include "fuzz/fuzz_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>

#include "personality/context.h"
#include "personality/report.h"
#include "platform/exit.h"
#include "platform/scripted.h"
#include "platform/us_keyboard.h"

namespace fuzz {

namespace {

constexpr const char* kPersonalityName = "p.bin";
constexpr const char* kColourFileName = "PRG2.DEF";
// Grid 1Fh, main window 17h, pop-up 30h, highlight 4Eh, as the shipped file.
constexpr std::string_view kColourFile{"\x00\x1F\x00\x17\x00\x30\x00\x4E\x00", 9};
// As a length this value means no file, which differs from length 0, an empty file.
constexpr std::uint16_t kNoFile = 0xFFFF;
constexpr char kOperations[] = {'1', '2', '3', '4'};
constexpr int kVideoModes[] = {3, 2, 7, 3};

// Only a field's first column counts; a cursor further inside a field is refused.
bool on_a_field(int row, int col) {
  if (row < personality::GRID_FIRST_ROW || row > personality::GRID_LAST_ROW) return false;
  for (const personality::GridField& f : personality::kGridFields)
    if (col == f.first) return true;
  return false;
}

}  // namespace

void fail(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::fputs("fuzz check failed: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
  va_end(args);
  std::abort();
}

void print_screen(const platform::ScriptedMachine& pc) {
  for (const std::string& line : pc.screen_lines()) std::fprintf(stderr, "|%s|\n", line.c_str());
}

// Builds the expected text from the layout: blanks over the field's width, with a point where the
// layout gives a column for one. A point column of 0 means the field has none.
bool grid_field_blank(const platform::ScriptedMachine& pc, int row,
                      personality::GridFieldId field) {
  const personality::GridField& f = personality::kGridFields[field];
  std::string blank(static_cast<std::size_t>(f.last - f.first + 1), ' ');
  if (f.point) blank[static_cast<std::size_t>(f.point - f.first)] = '.';
  return pc.text_at(row, f.first, f.last - f.first + 1) == blank;
}

bool grid_row_blank(const platform::ScriptedMachine& pc, int row) {
  for (int field = 0; field < personality::kGridFieldCount; ++field)
    if (!grid_field_blank(pc, row, static_cast<personality::GridFieldId>(field))) return false;
  return true;
}

// The hooks keep a reference to `data` and are stored in it, so it must stay at the same address
// while they can be called. With `answers` 2 the IF answer is 1 and the bandsplit answer 2.
void answer_questions(personality::DataContext& data, unsigned answers) {
  data.hooks.ask_radio_if = [&data, answers] {
    // An answer already held, such as one read from the file, is left alone.
    if (data.if_choice == 0) data.if_choice = 1 + (answers & 1);
  };
  data.hooks.ask_bandsplit = [&data, answers] { data.bandsplit_choice = 1 + ((answers >> 1) & 1); };
}

void expect_cursor_on_field(const personality::DataContext& data, const std::string& what) {
  if (!on_a_field(data.grid_cursor.row, data.grid_cursor.col)) {
    fail("%s: a refused commit left the cursor at (%d, %d)", what.c_str(), data.grid_cursor.row,
         data.grid_cursor.col);
  }
}

// libFuzzer ends its process without running destructors, so each
// directory is named after its process, and one whose process is gone is
// removed by the next target that starts.
ScratchDir::ScratchDir() {
  const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  const std::string prefix = "prgedit-fuzz-";
  if (DIR* dir = opendir(base.c_str())) {
    while (const dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name.rfind(prefix, 0) != 0) continue;
      const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
      // Signal 0 only probes the process. ESRCH is required because the call also fails for a live
      // process of another user, whose directory must stay. The number ends at the next dash, so
      // "prgedit-fuzz-1234-0" gives 1234.
      if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
        // Taking the old directory over is enough: the destructor at the end of this block empties
        // and removes it.
        ScratchDir stale(base + "/" + name);
      }
    }
    closedir(dir);
  }
  // The counter keeps several directories of one process apart.
  static int made = 0;
  path_ = base + "/" + prefix + std::to_string(getpid()) + "-" + std::to_string(made++);
  // An existing directory is accepted, since a process number can come round again; the clearing
  // below then removes what it held.
  if (mkdir(path_.c_str(), 0700) != 0 && errno != EEXIST) fail("cannot make %s", path_.c_str());
  clear_except({});
}

ScratchDir::ScratchDir(std::string path) : path_(std::move(path)) {}

// The files go first because rmdir removes only an empty directory.
ScratchDir::~ScratchDir() {
  clear_except({});
  rmdir(path_.c_str());
}

void ScratchDir::put(const std::string& name, const std::optional<std::string_view>& data) const {
  const std::string path = path_ + "/" + name;
  if (!data) {
    unlink(path.c_str());
    return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data->data(), static_cast<std::streamsize>(data->size()));
  // Flushing here brings a write error to light; the stream's destructor would drop it silently.
  if (!out.flush()) fail("cannot write %s", path.c_str());
}

// An empty file gives an empty string; nullopt means that the file could not be opened.
std::optional<std::string> ScratchDir::get(const std::string& name) const {
  std::ifstream in(path_ + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> ScratchDir::names() const {
  std::vector<std::string> out;
  DIR* dir = opendir(path_.c_str());
  if (!dir) fail("cannot list %s", path_.c_str());
  while (const dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") out.push_back(name);
  }
  closedir(dir);
  return out;
}

// Works on the finished list from names(), so no file is unlinked while the directory is still
// being read.
void ScratchDir::clear_except(std::span<const std::string> keep) const {
  for (const std::string& name : names()) {
    if (std::find(keep.begin(), keep.end(), name) == keep.end()) put(name, std::nullopt);
  }
}

// The descriptor of the starting directory is opened before chdir, while "." still means that
// directory.
ScratchDir::Inside::Inside(const ScratchDir& dir) : back_fd(open(".", O_RDONLY | O_DIRECTORY)) {
  if (back_fd < 0 || chdir(dir.path_.c_str()) != 0) fail("cannot enter %s", dir.path_.c_str());
}

ScratchDir::Inside::~Inside() {
  if (fchdir(back_fd) != 0) fail("cannot go back to the starting directory");
  close(back_fd);
}

// BBh, for example, becomes 3B00h: the scan code in the high byte over ASCII 0. 80h gives 0.
unsigned key_of_byte(std::uint8_t b) {
  if (b == 0) return platform::kAltHeldEntry;
  if (b < 0x80) return platform::key_for_char(static_cast<char>(b));
  return static_cast<unsigned>(b & 0x7F) << 8;
}

// Bytes past the end read as 0, so an empty input runs the first program with operation "1", video
// mode 3 and an empty personality file. The outcome points into `programs`, which must outlive it.
RunOutcome run_whole(std::span<const Program> programs, const std::uint8_t* data,
                     std::size_t size) {
  static const ScratchDir dir;
  static const std::string kKeep[] = {kColourFileName};
  Bytes in(data, size);
  RunOutcome r;
  r.program = &programs[in.take() % programs.size()];
  const std::uint8_t how = in.take();
  // A byte of 06h picks operation "3" from bits 0-1 and video mode 2 from bits 2-3.
  r.op = kOperations[how & 3];
  const int video_mode = kVideoModes[(how >> 2) & 3];
  const std::uint16_t length = in.take16();
  if (length != kNoFile) r.personality = std::string(in.take_n(length));
  std::vector<unsigned> keys;
  for (char b : in.rest()) keys.push_back(key_of_byte(static_cast<std::uint8_t>(b)));

  // Files of the previous input would otherwise be taken for output of this run.
  dir.clear_except(kKeep);
  dir.put(kColourFileName, kColourFile);
  // With no personality given this removes the file, so the program meets a missing one.
  dir.put(kPersonalityName, r.personality);
  platform::ScriptedMachine pc(video_mode, 1767225600);
  pc.push_keys(keys);
  {
    ScratchDir::Inside inside(dir);
    try {
      r.program->body(pc, {kPersonalityName, std::string(1, r.op)});
      // A body that simply returns is a failure, because the programs end by throwing ProgramExit.
      fail("%s returned without leaving through an exit status", r.program->name);
    } catch (const platform::ProgramExit& e) {
      if (e.status < 0 || e.status > 2) {
        fail("%s ended with status %d", r.program->name, e.status);
      }
      r.status = e.status;
    } catch (const platform::ScriptExhausted&) {
      // The keys ran out: the run ends here, as a person would stop typing.
    }
  }

  // These checks also hold when the keys ran out, so a program may not leave a half-done file
  // while it waits for a key.
  for (const std::string& name : dir.names()) {
    if (name != kColourFileName && name != kPersonalityName && name != "TEMP.PRG" &&
        name != "HEX.PRG") {
      fail("%s left the file %s behind", r.program->name, name.c_str());
    }
  }
  // Comparing optionals also catches a personality file created where none was given.
  if (dir.get(kPersonalityName) != r.personality) {
    fail("%s changed the personality file it was given", r.program->name);
  }
  if (dir.get(kColourFileName) != std::string(kColourFile)) {
    fail("%s changed PRG2.DEF", r.program->name);
  }
  r.temp_prg = dir.get("TEMP.PRG");
  r.hex_prg = dir.get("HEX.PRG");
  if (std::getenv("PRGEDIT_FUZZ_TRACE")) {
    std::fprintf(
        stderr, "%s %s, operation %c, %zu keys: status %d, %zu left; TEMP.PRG %s, HEX.PRG %s\n",
        r.program->name, r.personality ? "with a file" : "without a file", r.op, keys.size(),
        r.status, pc.keys_left(), r.temp_prg ? std::to_string(r.temp_prg->size()).c_str() : "none",
        r.hex_prg ? std::to_string(r.hex_prg->size()).c_str() : "none");
    print_screen(pc);
  }
  return r;
}

// `r` must hold a TEMP.PRG, and its program must lie in this same `programs`, since the index
// comes from pointer subtraction.
RunOutcome run_reopened(std::span<const Program> programs, const RunOutcome& r,
                        std::string_view keys) {
  const std::string input =
      edit_input(static_cast<std::size_t>(r.program - programs.data()), *r.temp_prg, keys);
  return run_whole(programs, reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// `expected` alone decides the result; the listed bytes are compared with the first save, so they
// can include differences that `expected` allows. `first` must hold a TEMP.PRG.
void expect_saved_again(const RunOutcome& first, const RunOutcome& again,
                        const std::string& expected) {
  if (again.status == 0 && again.temp_prg == expected) return;
  const std::string& saved = *first.temp_prg;
  // Positions missing from a shorter second file are listed too; bytes beyond the first file's
  // length are not.
  for (std::size_t at = 0; again.temp_prg && at < saved.size(); ++at) {
    if (at >= again.temp_prg->size() || (*again.temp_prg)[at] != saved[at]) {
      std::fprintf(stderr, "byte %03zXh differs\n", at);
    }
  }
  fail("%s: what it saved changed when opened and saved again (status %d)", first.program->name,
       again.status);
}

bool ends_with_line_end(std::string_view text) {
  return text.ends_with("\r\n");
}

bool report_is_whole(std::string_view report) {
  const std::string first = std::string(10, ' ') + personality::MAKER_LINE + "\r\n";
  return report.starts_with(first) && ends_with_line_end(report);
}

// A run without TEMP.PRG passes. One whose keys ran out has status -1, so a TEMP.PRG from it
// fails. `saved` must be callable, while `printed` and `hex` may be empty.
void check_files(const RunOutcome& r, const FileCheck& saved, const FileCheck& printed,
                 const FileCheck& hex) {
  const char* name = r.program->name;
  if (r.temp_prg) {
    if (r.status == 0 && r.op != '3') {
      saved(*r.temp_prg);
    } else if (r.status == 1 && r.op == '3') {
      if (!report_is_whole(*r.temp_prg)) fail("%s printed a report that is not whole", name);
      if (printed) printed(*r.temp_prg);
    } else {
      fail("%s wrote TEMP.PRG in a run of operation %c that ended with %d", name, r.op, r.status);
    }
  }
  if (r.hex_prg) {
    if (!hex) fail("%s wrote HEX.PRG", name);
    hex(*r.hex_prg);
  }
}

// Cuts a longer file and pads a shorter one, so the result has exactly n bytes.
std::string first_bytes(std::string_view file, std::size_t n) {
  std::string out(file.substr(0, n));
  out.resize(n, '\0');
  return out;
}

// Lower-case a-f count as non-digits; empty text gives npos.
std::size_t first_non_hex_digit(std::string_view text) {
  return text.find_first_not_of("0123456789ABCDEF");
}

// `program` must fit one byte and stay below the size of the list, as run_whole takes it modulo
// that size. The file must be shorter than 65535 bytes: the length has 16 bits, and FFFFh would
// mean no file.
std::string edit_input(std::size_t program, std::string_view file, std::string_view keys) {
  std::string input{static_cast<char>(program), 0};
  input.push_back(static_cast<char>(file.size() & 0xFF));
  input.push_back(static_cast<char>(file.size() >> 8));
  input.append(file);
  input.append(keys);
  return input;
}

}  // namespace fuzz
