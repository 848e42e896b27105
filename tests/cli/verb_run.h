#pragma once

#include <string>
#include <vector>

// One command line run in-process, without a terminal: what it printed and
// its exit code.
struct VerbRun {
  int code;
  std::string out;
  std::string err;
};

VerbRun run_verb(const std::vector<std::string>& args);
