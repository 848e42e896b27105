#include "cli/check_verb.h"

#include <ostream>
#include <string>

#include "cli/database_check.h"
#include "cli/exit_codes.h"

namespace {
std::string counted(std::size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The lines of one database's findings, written in large pieces as they
// come: a damaged database has hundreds of thousands.
class FindingLines {
 public:
  FindingLines(std::ostream& out, const std::string& db) : out_(out), db_(db) {
    lines_.reserve(kWriteSize + 4096);
  }

  void add(const Finding& finding) {
    lines_ += db_;
    lines_ += ": ";
    append_finding_line(lines_, finding);
    lines_ += '\n';
    if (lines_.size() >= kWriteSize) write();
    ++(finding.severity == Finding::Severity::error ? errors_ : warnings_);
  }
  // Answers whether the database has an error.
  bool finish() {
    write();
    out_ << db_ << ": " << counted(errors_, "error") << ", " << counted(warnings_, "warning")
         << '\n';
    return errors_ > 0;
  }

 private:
  static constexpr std::size_t kWriteSize = std::size_t{1} << 20;

  void write() {
    out_.write(lines_.data(), static_cast<std::streamsize>(lines_.size()));
    lines_.clear();
  }

  std::ostream& out_;
  const std::string& db_;
  std::string lines_;
  std::size_t errors_ = 0;
  std::size_t warnings_ = 0;
};
}  // namespace

int run_check(const CommandLine& line, VerbContext& context) {
  bool unopened = false;
  bool errors = false;
  for (const std::string& db : line.operands) {
    FindingLines lines(context.out, db);
    std::string failure;
    if (!check_database(db, [&](const Finding& finding) { lines.add(finding); }, failure)) {
      context.err << "rolvane check: " << db << ": " << failure << '\n';
      unopened = true;
      continue;
    }
    errors = lines.finish() || errors;
  }
  if (unopened) return kExitNoInput;
  return errors ? 1 : 0;
}
