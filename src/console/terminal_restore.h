#pragma once

#include <string_view>

// Gives the terminal back when the process dies of a signal (SIGINT, SIGTERM,
// SIGHUP) or a crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL): the handler
// writes a fixed sequence, puts back the terminal modes found at start and
// passes the signal on to the action that was in force before.

// Installs the handlers and remembers the modes of the terminal on `fd` as
// they are now; call it before curses changes them.
void arm_terminal_restore(int fd);
// What the handlers write to `fd` to undo the screen changes (attributes,
// cursor, keypad mode, alternate screen). At most 255 bytes are kept.
void set_terminal_restore_sequence(std::string_view sequence);
// The terminal has been given back the ordinary way; from now on the handlers
// only pass the signal on.
void disarm_terminal_restore();
