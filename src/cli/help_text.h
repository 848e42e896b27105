#pragma once

#include <ostream>
#include <span>

#include "cli/command_line.h"

// What --help and --version print, in the form GNU programs print it.

// The help of `verb`: for the default verb, the whole command line with
// every verb; for another verb, its own usage and options.
void print_help(std::ostream& out, std::span<const VerbSpec> verbs, const VerbSpec& verb);

void print_version(std::ostream& out);

// The command that a usage error names: "rolvane" or "rolvane VERB".
std::string command_name(const VerbSpec& verb);
