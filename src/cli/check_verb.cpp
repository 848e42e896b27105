#include "cli/check_verb.h"

#include <algorithm>

#include "cli/database_check.h"
#include "cli/link_check.h"
#include "exit/exit_status.h"
#include "link/folder_entries.h"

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

// The links files of the databases' data folders, each folder once.
bool report_link_findings(std::ostream& out, const std::vector<std::string>& databases) {
  std::vector<std::string> folders;
  bool errors = false;
  for (const std::string& db : databases) {
    const std::string folder = data_folder_of(db);
    if (std::ranges::find(folders, folder) != folders.end()) continue;
    folders.push_back(folder);
    if (const std::optional<Findings> findings = check_links(folder))
      errors = report_findings(out, folder, *findings) || errors;
  }
  return errors;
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
  errors = report_link_findings(context.out, line.operands) || errors;
  if (unopened) return kExitNoInput;
  return errors ? kExitFailure : kExitOk;
}
