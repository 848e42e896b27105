#include "console/terminal_restore.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace {

constexpr std::array<int, 8> kSignals{SIGINT,  SIGTERM, SIGHUP, SIGSEGV,
                                      SIGABRT, SIGBUS,  SIGFPE, SIGILL};

// Everything the handler touches is set up before it is armed, so it needs
// nothing but write, tcsetattr, sigaction and raise.
struct RestoreState {
  int fd = -1;
  termios modes{};
  bool have_modes = false;
  std::array<char, 256> sequence{};
  std::size_t sequence_length = 0;
  std::array<struct sigaction, NSIG> previous{};
  bool installed = false;
};
RestoreState state;
// Read and written by the signal handler: only a lock-free atomic is safe
// there.
std::atomic<bool> armed = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void restore_terminal_now() {
  if (!armed.exchange(false)) return;
  if (state.sequence_length > 0) {
    [[maybe_unused]] const ssize_t written =
        write(state.fd, state.sequence.data(), state.sequence_length);
  }
  if (state.have_modes) tcsetattr(state.fd, TCSANOW, &state.modes);
}

// The signal stays blocked while this runs, so the raised one is delivered,
// to the previous action, as soon as the handler returns.
void on_fatal_signal(int signal) {
  restore_terminal_now();
  sigaction(signal, &state.previous[signal], nullptr);
  raise(signal);
}

// A signal the process was started with ignored (SIGINT and SIGHUP under
// nohup or in a background job) stays ignored.
void install_handlers() {
  struct sigaction action {};
  action.sa_handler = on_fatal_signal;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) {
    sigaction(signal, nullptr, &state.previous[signal]);
    if (state.previous[signal].sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
  }
  state.installed = true;
}

}  // namespace

void arm_terminal_restore(int fd) {
  armed = false;
  state.fd = fd;
  state.have_modes = tcgetattr(fd, &state.modes) == 0;
  state.sequence_length = 0;
  if (!state.installed) install_handlers();
  armed = true;
}

void set_terminal_restore_sequence(std::string_view sequence) {
  const bool was_armed = armed.exchange(false);
  state.sequence_length = std::min(sequence.size(), state.sequence.size() - 1);
  std::memcpy(state.sequence.data(), sequence.data(), state.sequence_length);
  armed = was_armed;
}

void disarm_terminal_restore() {
  armed = false;
}
