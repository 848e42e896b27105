#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "../compare/transcription.h"
#include "../store/scratch_directory.h"
#include "verb_run.h"

namespace {
// A journal beside the files is a change cut short that only the program
// rolls back: every verb that reads refuses the database, and leaves it as
// it is, rather than read the change half made.
TEST(CutShortChange, EveryReadingVerbRefusesTheDatabaseUntilTheProgramUndoesIt) {
  ScratchDirectory dir;
  const std::string db = dir.file("DATA");
  ::mkdir(db.c_str(), 0777);
  write_transcription(db, truth(*find_census_year(1880), 2, 3));
  write_file(db + "/ro$jrnl", {1, 2, 3});
  const std::vector<std::uint8_t> headers = file_bytes(db + "/rol$head.dta");
  const std::vector<std::vector<std::string>> verbs = {
      {"check", db},
      {"search", db, "--year=1880"},
      {"export", "csv", db, "-o", dir.file("out")},
      {"compare", db, db},
      {"link", db},
  };
  for (const std::vector<std::string>& verb : verbs) {
    SCOPED_TRACE(verb.front());
    const VerbRun run = run_verb(verb);
    EXPECT_EQ(run.code, 66);
    EXPECT_NE(run.err.find("a change to the database was cut short: open it in the program once"),
              std::string::npos)
        << run.err;
  }
  EXPECT_EQ(file_bytes(db + "/rol$head.dta"), headers);
  EXPECT_EQ(file_bytes(db + "/ro$jrnl"), (std::vector<std::uint8_t>{1, 2, 3}));
}
}  // namespace
