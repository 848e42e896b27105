#pragma once

// Exit codes of the command line beyond the program's own 0, 1 and 3, as
// BSD's sysexits names them.
inline constexpr int kExitUsage = 64;         // a command line the program cannot read
inline constexpr int kExitNoInput = 66;       // a directory or database that cannot be opened
inline constexpr int kExitCannotCreate = 73;  // an output file or database that cannot be made
inline constexpr int kExitIoError = 74;       // output that could not be written
