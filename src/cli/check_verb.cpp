#include "cli/check_verb.h"

#include <ostream>
#include <string>

#include "cli/database_check.h"
#include "cli/exit_codes.h"

namespace {
std::string counted(std::size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Lines are written in large pieces: a damaged database has hundreds of
// thousands of findings.
constexpr std::size_t kWriteSize = std::size_t{1} << 20;

// Answers whether the database has an error.
bool report_findings(std::ostream& out, const std::string& db, const Findings& findings) {
  std::size_t errors = 0;
  std::string lines;
  lines.reserve(kWriteSize + 4096);
  for (const Finding& finding : findings) {
    lines += db;
    lines += ": ";
    append_finding_line(lines, finding);
    lines += '\n';
    if (lines.size() >= kWriteSize) {
      out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
      lines.clear();
    }
    if (finding.severity == Finding::Severity::error) ++errors;
  }
  out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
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
  return errors ? 1 : 0;
}
