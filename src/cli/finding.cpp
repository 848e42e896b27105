#include "cli/finding.h"

std::string finding_line(const Finding& finding) {
  std::string line = finding.file;
  if (finding.record != 0) line += " record " + std::to_string(finding.record);
  line += finding.severity == Finding::Severity::error ? ": error: " : ": warning: ";
  line += finding.text;
  return line;
}
