#include "platform/cleanup.h"

#include <limits.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace platform {

namespace {

constexpr int kTerminating[] = {
    SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,   SIGALRM,
    SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT,
};
constexpr int kFault[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// Written by the program, read by signal handlers: the path is complete
// before the flag is set, and the flag is cleared before it changes.
char g_scratch[PATH_MAX];
volatile std::sig_atomic_t g_scratch_set = 0;
volatile std::sig_atomic_t g_child = 0;
volatile std::sig_atomic_t g_child_terminal = -1;  // the terminal it was given, or -1

// How often the grace period looks whether the print command has ended.
constexpr int kGraceStepMs = 20;

// Async-signal-safe.  The program is in the background while the command
// has the terminal, so taking it back would stop the program without
// SIGTTOU held back.
void take_terminal_back() {
  const int fd = g_child_terminal;
  if (fd < 0) return;
  g_child_terminal = -1;
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &old);
  tcsetpgrp(fd, getpgrp());
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

// Sends sig to the print command's group; to the command alone should the
// group not be there.
void signal_group(pid_t child, int sig) {
  if (kill(-child, sig) != 0) kill(child, sig);
}

// Whether the command ended within the grace period; it is reaped then.
bool reaped_within_grace(pid_t child) {
  for (int waited = 0; waited < kPrintCommandGraceMs; waited += kGraceStepMs) {
    int status = 0;
    const pid_t got = waitpid(child, &status, WNOHANG);
    if (got == child || (got < 0 && errno == ECHILD)) return true;
    poll(nullptr, 0, kGraceStepMs);  // the signal-safe sleep
  }
  return false;
}

// Kills what is left of the command's group, reaps the command (unless it
// already was) and takes the terminal back.  Once reaped, the group's id
// stays its own while any of the group is left, so the kill reaches only
// the group.
void end_print_command(pid_t child, bool reaped) {
  signal_group(child, SIGKILL);
  if (!reaped) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  take_terminal_back();
  g_child = 0;
}

}  // namespace

std::span<const int> fault_signals() {
  return kFault;
}

sigset_t terminating_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kTerminating) sigaddset(&set, sig);
  // SIGRTMIN and SIGRTMAX are run-time values in glibc, so they cannot join the constexpr table.
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&set, sig);
  return set;
}

TerminatingSignalsHeld::TerminatingSignalsHeld() {
  sigset_t set = terminating_signal_set();
  pthread_sigmask(SIG_BLOCK, &set, &old_);
}

TerminatingSignalsHeld::~TerminatingSignalsHeld() {
  // Restoring the saved mask, not unblocking, keeps signals held when holds nest.
  pthread_sigmask(SIG_SETMASK, &old_, nullptr);
}

void scratch_file_begin(const char* path) {
  g_scratch_set = 0;
  std::size_t n = std::strlen(path);
  if (n >= sizeof g_scratch) return;
  std::memcpy(g_scratch, path, n + 1);
  g_scratch_set = 1;
}

void scratch_file_end() {
  g_scratch_set = 0;
}

void print_child_begin(pid_t pid) {
  g_child = pid;
}
void print_child_given_terminal(int fd) {
  g_child_terminal = fd;
}
void print_child_end() {
  take_terminal_back();
  g_child = 0;
}

void remove_scratch_for_signal() {
  if (g_scratch_set) {
    g_scratch_set = 0;
    unlink(g_scratch);
  }
}

void tidy_for_signal(int sig) {
  const pid_t child = g_child;
  if (child > 0) {
    const int saved = errno;
    signal_group(child, sig);
    // A command stopped (for the terminal, say) acts on it only when it
    // goes on.
    signal_group(child, SIGCONT);
    end_print_command(child, reaped_within_grace(child));
    errno = saved;
  }
  remove_scratch_for_signal();
}

void tidy_for_fault_signal() {
  const pid_t child = g_child;
  if (child > 0) {
    const int saved = errno;
    end_print_command(child, false);
    errno = saved;
  }
  remove_scratch_for_signal();
}

}  // namespace platform
