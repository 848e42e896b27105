/*
 * Runs reading verbs on a database whose two files were being replaced, and on one where the
 * replacement is complete, and expects matching results. The test writes each half-switched state
 * into its own folder, runs every verb there and on the recovered folder, and compares the outputs
 * after output_of and without_switch_warnings have removed the expected differences. It also
 * compares the folder's files before and after, since reading must not finish the switch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../store/scratch_directory.h"
#include "store/database_rewrite.h"
#include "support/record_bytes.h"
#include "verb_run.h"

// A rewrite's switch cut short between its renames: the verbs read the
// database as the next open's recovery will leave it, never the new header
// file with the old person file.
namespace {
namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// The 495 zero bytes fill the first header record, so the page is record 2, the number its person
// entries carry.
const std::string kOldHeaders =
    std::string(495, '\0') + located_page("1850", "AL", "Madison", "9", "Old").slot(0, 1).bytes;
const std::string kOldPersons = entry_bytes(2, "SMITH", "S530", "John");
// The new page is of 1860 and names two persons, while the old one is of 1850 and the old person
// file holds one. Pairing the new headers with the old persons would therefore show SMITH, and a
// second slot with no record behind it.
const std::string kNewHeaders =
    std::string(495, '\0') +
    located_page("1860", "NY", "Kings", "3", "New").slot(0, 1).slot(1, 2).bytes;
const std::string kNewPersons =
    entry_bytes(2, "BROWN", "B650", "Mary") + entry_bytes(2, "BROWN", "B650", "Ann");

void put_files(const fs::path& folder, const Files& files) {
  fs::create_directory(folder);
  for (const auto& [name, bytes] : files) write_file(folder / name, {bytes.begin(), bytes.end()});
}

Files files_of(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::vector<std::uint8_t> bytes = file_bytes(entry.path());
    files[entry.path().filename()] = {bytes.begin(), bytes.end()};
  }
  return files;
}

// A verb's output with the database's folder named DB, whichever it is.
std::string output_of(const std::vector<std::string>& args, const fs::path& db) {
  std::vector<std::string> line = args;
  line.push_back(db.string());
  VerbRun run = run_verb(line);
  std::string out = run.out + "|" + run.err + "|" + std::to_string(run.code);
  // Each pass shortens the text, because the path ends in DB and is longer than it, so the loop
  // ends.
  for (std::size_t at; (at = out.find(db.string())) != std::string::npos;) {
    out.replace(at, db.string().size(), "DB");
  }
  return out;
}

// The check's output without what it says of the switch itself, and
// without its count of warnings.
std::string without_switch_warnings(const std::string& out) {
  std::string kept;
  std::size_t begin = 0;
  for (std::size_t end; (end = out.find('\n', begin)) != std::string::npos; begin = end + 1) {
    const std::string line = out.substr(begin, end - begin + 1);
    if (line.find("interrupted change") != std::string::npos) continue;
    kept += line.substr(0, line.find(" errors, ") + 8);
  }
  // What follows the last newline is kept whole. The exit code is always in it, as output_of puts
  // it last.
  return kept + out.substr(begin);
}

// The text in when serves both as the trace message and as the name of the folder the case is
// built in.
struct Interruption {
  const char* when;
  Files files;
};

TEST(InterruptedSwitch, VerbsReadTheDatabaseAsItsRecoveryWillLeaveIt) {
  const Interruption interruptions[] = {
      {"before the first rename",
       {{"rol$head.dta", kOldHeaders},
        {"rol$pers.dta", kOldPersons},
        {kNewHeaderFileName, kNewHeaders},
        {kNewPersonFileName, kNewPersons},
        {kNewFilesReadyName, ""}}},
      {"between the renames",
       {{"rol$head.dta", kNewHeaders},
        {"rol$pers.dta", kOldPersons},
        {kNewPersonFileName, kNewPersons},
        {kNewFilesReadyName, ""}}},
  };
  // Only the new page is of 1860, so a verb that read the old header file would find nothing for
  // that year.
  const std::vector<std::vector<std::string>> verbs = {
      {"search", "--year", "1860"},
      {"export", "csv", "--year", "1860"},
      {"check"},
  };
  ScratchDirectory scratch;
  // Both databases lie in a folder called DB, so output that gives just the folder's name is the
  // same for both.
  const fs::path recovered = fs::path(scratch.path()) / "recovered" / "DB";
  fs::create_directory(recovered.parent_path());
  put_files(recovered, {{"rol$head.dta", kNewHeaders}, {"rol$pers.dta", kNewPersons}});
  for (const Interruption& cut : interruptions) {
    SCOPED_TRACE(cut.when);
    const fs::path half = fs::path(scratch.path()) / cut.when;
    fs::create_directory(half);
    put_files(half / "DB", cut.files);
    for (const auto& verb : verbs) {
      SCOPED_TRACE(verb.front());
      EXPECT_EQ(without_switch_warnings(output_of(verb, half / "DB")),
                without_switch_warnings(output_of(verb, recovered)));
      // Names and bytes are both compared, after each verb, so the next verb starts from the same
      // interrupted state.
      EXPECT_EQ(files_of(half / "DB"), cut.files) << "a reader changes nothing";
    }
  }
}

}  // namespace
