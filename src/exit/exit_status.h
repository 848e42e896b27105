#pragma once

#include <string_view>

// The codes the program ends with. Beyond the program's own 0, 1 and 3
// they are those BSD's sysexits names, so that a script can tell a wrong
// command line from a database it could not open or an output it could not
// write.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitAbnormal = 3;       // the runtime's words for it are added
inline constexpr int kExitUsage = 64;         // a command line the program cannot read
inline constexpr int kExitNoInput = 66;       // a directory or database that cannot be opened
inline constexpr int kExitCannotCreate = 73;  // an output file or database that cannot be made
inline constexpr int kExitIoError = 74;       // output that could not be written

// An exit code with its meaning: in a few words for --help, which puts
// "if" before them, and in full, as manual page source, for its EXIT
// STATUS.
struct ExitStatus {
  int code;
  std::string_view help;
  std::string_view manual;
};

inline constexpr ExitStatus kExitStatuses[] = {
    {kExitOk, "all went well",
     "All went well; for\n"
     ".BR check ,\n"
     "no database has an error; for\n"
     ".BR search ,\n"
     "pages were found; for\n"
     ".BR compare ,\n"
     "the two transcriptions agree."},
    {kExitFailure, "a database has errors, nothing was found, or the program failed",
     "The program ended on an error, standard input or output is not a terminal,\n"
     "a database has an error\n"
     ".RB ( check ),\n"
     "no page was found\n"
     ".RB ( search ),\n"
     "or the two transcriptions differ\n"
     ".RB ( compare )."},
    {kExitAbnormal, "the program ended abnormally", "The program ended abnormally."},
    {kExitUsage, "the command line is wrong",
     "The command line is wrong: an unknown option, a missing value or operand;\n"
     "for an export, a value it does not know (a year of no census, a GEDCOM\n"
     "version other than 7.0 and 5.5.1, SQLite without\n"
     ".BR \\-o )."},
    {kExitNoInput, "a directory or database cannot be opened",
     "A directory or a database cannot be opened, or a links file cannot be read."},
    {kExitCannotCreate, "search cannot write its report or its new database",
     ".B search\n"
     "could not write its report or its new database."},
    {kExitIoError, "an export or standard output cannot be written",
     "An export could not write its output (a full disk, say); no output file is\n"
     "left. Also any verb whose standard output could not be written, such as\n"
     ".BR compare ."},
};
