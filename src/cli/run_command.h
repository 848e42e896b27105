#pragma once

#include <span>

#include "cli/command_line.h"

// Carries out a parsed command line: prints the help, the version or the
// usage error (exit 64), or runs the verb. Answers the exit code: 74 when
// what was written to standard output did not all reach it.
int run_command(std::span<const VerbSpec> verbs, const ParsedCommand& parsed, VerbContext& context);
