#pragma once

#include "cli/command_line.h"

// rolvane link DB... [-o FILE]: the proposed links between the population
// entries of the databases, one tab-separated line each under a line of
// the fields' names. Reads only.
int run_link(const CommandLine& line, VerbContext& context);
