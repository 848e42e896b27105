#pragma once

#include <string>

#include "cli/finding.h"

// The check of one database directory. It only reads: the files are opened
// read-only and nothing of the database is changed, not even what opening
// it in the program would mend.
struct DatabaseCheck {
  bool opened = false;
  std::string failure;  // when it could not be opened: why, one line
  // In file order: files left by an interrupted change, then the header
  // file's records, then the person file's, each in record order.
  Findings findings;
};

DatabaseCheck check_database(const std::string& directory);
