#pragma once

#include <functional>
#include <string>

#include "cli/finding.h"

// The check of one database directory. It only reads: the files are opened
// read-only and nothing of the database is changed, not even what opening
// it in the program would mend. Its findings come in file order: files left
// by an interrupted change, then the header file's records, then the person
// file's, each in record order.

// Takes each finding as the check hands it on. Called one finding at a
// time, from whichever of the check's threads has it; must not throw. The
// finding's texts last only for the call.
using FindingSink = std::function<void(const Finding&)>;

// Hands each finding to `sink` as soon as it and those before it are known,
// so that a damaged database's hundreds of thousands are never held at
// once. False, with `failure` saying why in one line, when the database
// could not be opened.
bool check_database(const std::string& directory, const FindingSink& sink, std::string& failure);

struct DatabaseCheck {
  bool opened = false;
  std::string failure;  // when it could not be opened: why, one line
  Findings findings;
};

// The same check, its findings gathered.
DatabaseCheck check_database(const std::string& directory);
