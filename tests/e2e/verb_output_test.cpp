/*
 * Runs the program through the shell with standard output sent to /dev/full, a Linux device on
 * which writes fail for lack of space, and checks the exit code and the exact text on standard
 * error for two verbs and for --version.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "scratch_directory.h"
#include "shared_steps.h"

// The verbs' standard output on a full device: the results are lost, so
// the run is a failure, told on standard error.
namespace {

struct OutputCase {
  std::string verb_arguments;
  std::string message;
};

TEST(VerbOutput, AFullStandardOutputIsExit74WithAMessage) {
  ScratchDirectory dir;
  const auto db = dir.path() / "BIG";
  std::filesystem::create_directory(db);
  write_one_entry_database(db, "1880", "1");
  const OutputCase cases[] = {
      {"search " + db.string() + " --year=1880",
       "rolvane search: writing to standard output failed: No space left on device\n"},
      {"check " + db.string(),
       "rolvane check: writing to standard output failed: No space left on device\n"},
      {"--version", "rolvane: writing to standard output failed: No space left on device\n"},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.verb_arguments);
    // One path serves all the cases, because the shell's 2> empties the file before each run.
    const auto err = dir.path() / "err";
    const std::string command = std::string(ROLVANE_BINARY) + " " + c.verb_arguments +
                                " </dev/null >/dev/full 2>" + err.string();
    const int status = std::system(command.c_str());
    // std::system answers a wait status, so WEXITSTATUS has a meaning only once WIFEXITED has
    // shown a normal end.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 74);
    std::ostringstream errors;
    errors << std::ifstream(err).rdbuf();
    EXPECT_EQ(errors.str(), c.message);
  }
}

}  // namespace
