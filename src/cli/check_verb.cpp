/*
 * Checks each database named on the command line, then the links files of their folders, and turns
 * the result into an exit status. check_database hands over its findings one by one through a
 * callback, check_links as a list; both end in a FindingLines, which buffers the lines and counts
 * errors and warnings. Its finish must be called last, since it writes what is still in the buffer
 * and then the counts.
 */
#include "cli/check_verb.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/database_check.h"
#include "cli/link_check.h"
#include "exit/exit_status.h"
#include "link/folder_entries.h"

namespace {
std::string counted(std::size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The lines of one database's findings, written in large pieces as they
// come: a damaged database has hundreds of thousands.
class FindingLines {
 public:
  FindingLines(std::ostream& out, const std::string& db)
      : out_(out),
        db_(db),
        prefix_(db + ": "),
        buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {}

  // The "DB: FILE" prefix is built anew only when the file changes from one finding to the next.
  void add(const Finding& finding) {
    if (finding.file != file_) {
      file_ = finding.file;
      prefix_ = db_ + ": " + file_;
    }
    // Room for the whole line: the name, the two characters of ": ", the finding and the line
    // break. It is made sure of beforehand because the copying below checks no bounds, and so
    // relies on finding_line_room not answering too little.
    const std::size_t room = db_.size() + 2 + finding_line_room(finding) + 1;
    if (kBufferSize - used_ < room) write();
    // A line too big even for an empty buffer goes straight to the stream. The lines before it
    // have been written by then, as the test above holds whenever this one does, so the order is
    // kept.
    if (kBufferSize < room) {
      out_ << db_ << ": " << finding_line(finding) << '\n';
    } else {
      char* out = buffer_.get() + used_;
      out = put_finding_after_file(std::copy(prefix_.begin(), prefix_.end(), out), finding);
      *out++ = '\n';
      used_ = static_cast<std::size_t>(out - buffer_.get());
    }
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
  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;

  void write() {
    out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
    used_ = 0;
  }

  std::ostream& out_;
  // Only a reference: the string given to the constructor must outlive this object.
  const std::string& db_;
  // "DB: FILE", for the file of the finding before.
  std::string file_;
  std::string prefix_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::size_t errors_ = 0;
  std::size_t warnings_ = 0;
};

// The links files of the databases' data folders, each folder once.
bool report_link_findings(std::ostream& out, const std::vector<std::string>& databases) {
  std::vector<std::string> folders;
  bool errors = false;
  for (const std::string& db : databases) {
    const std::string folder = data_folder_of(db);
    if (std::ranges::find(folders, folder) != folders.end()) continue;
    folders.push_back(folder);
    if (const std::optional<Findings> findings = check_links(folder)) {
      FindingLines lines(out, folder);
      for (const Finding& finding : *findings) lines.add(finding);
      // finish stands on the left so that it runs for every folder with findings to report; after
      // `errors ||` it would be skipped once an error was known, and the buffered lines and counts
      // lost.
      errors = lines.finish() || errors;
    }
  }
  return errors;
}
}  // namespace

int run_check(const CommandLine& line, VerbContext& context) {
  bool unopened = false;
  bool errors = false;
  for (const std::string& db : line.operands) {
    FindingLines lines(context.out, db);
    std::string failure;
    if (!check_database(
            db, [&](const Finding& finding) { lines.add(finding); }, failure)) {
      context.err << "rolvane check: " << db << ": " << failure << '\n';
      unopened = true;
      // Passes over finish, so a database that could not be checked gets no line of counts; the
      // databases after it are still checked.
      continue;
    }
    errors = lines.finish() || errors;
  }
  errors = report_link_findings(context.out, line.operands) || errors;
  // A database that could not be checked decides the status, even when others have errors.
  if (unopened) return kExitNoInput;
  return errors ? kExitFailure : kExitOk;
}
