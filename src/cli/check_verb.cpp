#include "cli/check_verb.h"

#include <algorithm>

#include "cli/database_check.h"
#include "exit/exit_status.h"

namespace {
std::string counted(std::size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Answers whether the database has an error.
bool report_findings(std::ostream& out, const std::string& db, const Findings& findings) {
  std::size_t errors = 0;
  for (const Finding& finding : findings) {
    out << db << ": " << finding_line(finding) << '\n';
    if (finding.severity == Finding::Severity::error) ++errors;
  }
  out << db << ": " << counted(errors, "error") << ", "
      << counted(findings.size() - errors, "warning") << '\n';
  return errors > 0;
}
}  // namespace

int run_check(const CommandLine& line, VerbContext& context) {
  bool unopened = false;
  bool errors = false;
  for (const std::string& db : line.operands) {
    const DatabaseCheck check = check_database(db);
    if (!check.opened) {
      context.err << "rolvane check: " << db << ": " << check.failure << '\n';
      unopened = true;
      continue;
    }
    errors = report_findings(context.out, db, check.findings) || errors;
  }
  if (unopened) return kExitNoInput;
  return errors ? kExitFailure : kExitOk;
}
