#pragma once

#include <span>

#include "cli/command_line.h"

// Every verb of the command line with its options, the full-screen program
// first. A new verb is one row of this table and its run function.
std::span<const VerbSpec> verbs();
