// What a signal that ends the program must tidy up before it goes: a
// scratch file being written beside an output file, and a print command
// still running, with whatever it started.  The output-file writer and the
// print step register them here; the terminal back end's signal handlers
// call tidy_for_signal and tidy_for_fault_signal.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <span>

namespace platform {

// Signals of a fault in the program itself: the terminal is given back and
// the signal raised again, so the program ends as the fault would end it.
std::span<const int> fault_signals();
// The signals that end the program with status 2 once the terminal is given
// back, as one set: the terminal's own (interrupt, hang-up, quit),
// termination, the user and timer signals, CPU limit, I/O and power, and
// every real-time signal.
sigset_t terminating_signal_set();

// Holds back every terminating signal for its lifetime, so that a step and
// its registration here happen together: a signal comes before or after.
class TerminatingSignalsHeld {
 public:
  TerminatingSignalsHeld();
  ~TerminatingSignalsHeld();
  TerminatingSignalsHeld(const TerminatingSignalsHeld&) = delete;
  TerminatingSignalsHeld& operator=(const TerminatingSignalsHeld&) = delete;

 private:
  sigset_t old_;
};

// The scratch file now being written (a path of at most PATH_MAX - 1
// bytes; a longer one is not registered), and its end.
void scratch_file_begin(const char* path);
void scratch_file_end();

// The print command now running, the leader of a process group of its own
// (so the group's id is its pid), and its end.  When the command was given
// the terminal (a descriptor of the terminal whose foreground the program
// held), its end, or a signal, takes the terminal back.
void print_child_begin(pid_t pid);
void print_child_given_terminal(int fd);
void print_child_end();

// How long a print command has to end after a signal that ends the program
// was passed on to it; then its group is killed.
constexpr int kPrintCommandGraceMs = 2000;

// For a signal handler, async-signal-safe: passes sig on to the group of a
// print command that is running, gives it kPrintCommandGraceMs to end, then
// kills what is left of the group and reaps the command; then removes a
// scratch file that is being written.
void tidy_for_signal(int sig);
// For the fault signals, async-signal-safe: kills the print command's group
// at once and reaps the command, then removes a scratch file.
void tidy_for_fault_signal();
// The scratch file alone.
void remove_scratch_for_signal();

}  // namespace platform
