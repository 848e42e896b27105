#include "app/split_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "console/keys.h"
#include "search/search_database.h"
#include "support/faulty_file_system.h"
#include "support/in_directory.h"
#include "support/reopened_database.h"
#include "support/scripted_terminal.h"

namespace {

namespace fs = std::filesystem;
namespace hf = header_field;

// The split of two found pages into NEW, run in a working directory of its
// own.
class SplitResultsTest : public testing::Test {
 protected:
  // The keys name NEW, then answer any message; ESC leaves a prompt that
  // comes back. Answers whether the user was told anything.
  bool split_with(FileSystem& fs) {
    ScriptedTerminal term(keys({"new", key::kEnter, 'x', key::kEsc}));
    Console con(term);
    split_results(con, data_.db(), results_, fs);
    shown_ = term.last_screen();
    return term.keys_left() < 2;
  }

  ScratchDirectory work_;
  InDirectory in_work_{work_.path()};
  SearchDatabase data_{
      {RawHeader{}.field(hf::kCounty, 20, "One").slot(0, 1).slot(1, 2).bytes,
       RawHeader{}.field(hf::kCounty, 20, "Two").slot(0, 3).bytes},
      {entry_bytes(2, "A", "", ""), entry_bytes(2, "B", "", ""), entry_bytes(3, "C", "", "")}};
  const std::vector<std::uint16_t> results_{3, 2};
  Screen shown_;
};

// Whatever step fails, once or as a crash from there on, NEW is afterwards
// complete, empty or not there, and the open database is as it was; the
// user is told when it is not complete.
TEST_F(SplitResultsTest, AFailureAtAnyStepLeavesTheNewDatabaseCompleteOrEmpty) {
  const DatabaseBytes source = database_bytes(data_.directory());
  ASSERT_FALSE(split_with(real_file_system()));
  const DatabaseBytes complete = database_bytes("NEW");
  ASSERT_EQ(complete.headers.size(), 3u * 495);
  bool told = false;
  for_every_failing_step(
      [&](FileSystem& faulty) {
        fs::remove_all("NEW");
        told = split_with(faulty);
      },
      [&](const std::string& fault) {
        SCOPED_TRACE(fault);
        EXPECT_EQ(database_bytes(data_.directory()), source);
        expect_complete_or_empty("NEW", !told, complete);
      });
}

TEST_F(SplitResultsTest, NewFilesThatCannotBeMadeAreToldAndTheFolderRemoved) {
  FaultyFileSystem logging(-1, FaultyFileSystem::Mode::once);
  split_with(logging);
  struct Case {
    const char* step;
    const char* message;
  };
  for (const Case& c : {Case{"create ro$tmphd", "Unable to open file for new headers."},
                        Case{"create ro$tmppr", "Unable to open file for new people."}}) {
    SCOPED_TRACE(c.step);
    fs::remove_all("NEW");
    const int at = step_number(logging.log(), c.step);
    ASSERT_GE(at, 0);
    FaultyFileSystem failing(at, FaultyFileSystem::Mode::once);
    EXPECT_TRUE(split_with(failing));
    EXPECT_EQ(row_text(shown_, 11, 6, 5 + static_cast<int>(std::string(c.message).size())),
              c.message);
    EXPECT_EQ(row_text(shown_, 12, 6, 27), "Nothing was split off.");
    EXPECT_FALSE(fs::exists("NEW"));
  }
}

}  // namespace
