#pragma once

#include "cli/command_line.h"

// The full-screen program on the databases of the directory operand (the
// current directory when there is none), which becomes the working
// directory for the whole run: the chooser lists it, and report files and
// new databases land there. A directory that cannot be entered: exit 66.
// The program itself is the context's run_screen_program.
int run_full_screen(const CommandLine& line, VerbContext& context);
