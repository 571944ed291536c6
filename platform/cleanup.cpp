/*
 * Keeps the path of the current scratch file and the process id of the print command in statics
 * that ordinary code sets and signal handlers read. Callers register a file or command while a
 * TerminatingSignalsHeld lives, so no terminating signal lands between the step and its
 * registration. On a signal, tidy_for_signal ends the command first and then removes the scratch
 * file.
 */
#include "platform/cleanup.h"

#include <limits.h>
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
void print_child_end() {
  g_child = 0;
}

void remove_scratch_for_signal() {
  if (g_scratch_set) {
    g_scratch_set = 0;
    unlink(g_scratch);
  }
}

void tidy_for_signal(int sig) {
  pid_t child = g_child;
  if (child > 0) {
    int saved = errno;
    kill(child, sig);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    g_child = 0;
    errno = saved;
  }
  remove_scratch_for_signal();
}

}  // namespace platform
