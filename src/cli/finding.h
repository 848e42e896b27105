#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One fault found in a database by the check: in a file of the database,
// at one of its records (1-based) or, for a finding about the whole file,
// at none.
struct Finding {
  enum class Severity { error, warning };

  std::string file;
  std::uint64_t record = 0;  // 0: the file as a whole
  Severity severity = Severity::error;
  std::string text;
};

using Findings = std::vector<Finding>;

// The finding as its line of the check's output, after "DB: ":
// "FILE record N: error: text".
std::string finding_line(const Finding& finding);
