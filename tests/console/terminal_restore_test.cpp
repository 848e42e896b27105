/*
 * Checks that a process killed by a signal first puts its terminal back in order. Each case runs
 * in a forked child, because the signals would otherwise end the test program itself. The child
 * writes to a pipe in place of a terminal; the parent reads it to the end, collects the child's
 * status and compares the text and the signal.
 */
#include "console/terminal_restore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// What a child process wrote to the "terminal" (a pipe) and how it ended.
struct Outcome {
  std::string written;
  // Stays 0 when no signal ended the child, just as exit_code stays -1 when it did not exit by
  // itself.
  int signal = 0;
  int exit_code = -1;
};

// Runs `body` in a child whose terminal is the write end of a pipe.
Outcome run_child(const std::function<void(int terminal)>& body) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    body(fds[1]);
    // Leaves without exit handlers or flushing output buffers inherited from the parent, which
    // would otherwise be written twice.
    _exit(0);
  }
  // The parent's copy of the write end must go before reading, or the loop would never see the end
  // of the pipe.
  close(fds[1]);
  Outcome outcome;
  char buffer[256];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) outcome.written.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  return outcome;
}

void arm(int terminal) {
  arm_terminal_restore(terminal);
  set_terminal_restore_sequence("<restored>");
}

void say_alive(int terminal) {
  [[maybe_unused]] const ssize_t n = write(terminal, "alive", 5);
}

struct Case {
  const char* name;
  std::function<void(int)> body;
  std::string written;
  // 0 means the child is expected to survive its body.
  int signal;
};

TEST(TerminalRestore, FatalSignalsWriteTheSequenceAndStillEndTheProcess) {
  const Case cases[] = {
      {"SIGTERM",
       [](int t) {
         arm(t);
         raise(SIGTERM);
       },
       "<restored>", SIGTERM},
      {"SIGHUP",
       [](int t) {
         arm(t);
         raise(SIGHUP);
       },
       "<restored>", SIGHUP},
      {"abort",
       [](int t) {
         arm(t);
         std::abort();
       },
       "<restored>", SIGABRT},
      {"SIGSEGV",
       [](int t) {
         arm(t);
         raise(SIGSEGV);
       },
       "<restored>", SIGSEGV},
      {"after the ordinary restore nothing is written",
       [](int t) {
         arm(t);
         disarm_terminal_restore();
         raise(SIGTERM);
       },
       "", SIGTERM},
      {"a signal ignored at start stays ignored",
       [](int t) {
         std::signal(SIGINT, SIG_IGN);
         arm(t);
         raise(SIGINT);
         say_alive(t);
       },
       "alive", 0},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run_child([&](int terminal) {
      // Done in the child, so the limit and the handlers of the test program stay as they are. A
      // zero limit keeps the deliberate crashes from leaving core files.
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      // A sanitizer's own crash handlers would turn the signal into an exit.
      std::signal(SIGSEGV, SIG_DFL);
      std::signal(SIGABRT, SIG_DFL);
      c.body(terminal);
    });
    EXPECT_EQ(outcome.written, c.written) << c.name;
    // The status must name the original signal, so a handler that wrote the sequence and then
    // merely exited would fail here.
    EXPECT_EQ(outcome.signal, c.signal) << c.name;
  }
}

}  // namespace
