#include "app/merge_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "console/keys.h"
#include "store/working_directory.h"
#include "support/faulty_file_system.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"
#include "support/reopened_database.h"

namespace {

namespace fs = std::filesystem;

const std::string kEmpty(495, '\0');

class MergeCommandTest : public ProgramFixture {
 protected:
  // A: two pages; B: one page whose entries were entered before A's.
  void make_a_and_b() {
    make_dir("A");
    write_file("A/rol$head.dta",
               concat({kEmpty, page_1790("A one", {1}), page_1790("A two", {2, 3})}));
    write_file("A/rol$pers.dta",
               concat({person_bytes(2, "ALPHA", "Al"), person_bytes(3, "ABLE", "Ab"),
                       person_bytes(3, "ACRE", "Ac")}));
    make_dir("B");
    write_file("B/rol$head.dta", concat({kEmpty, page_1790("B one", {2, 1})}));
    write_file("B/rol$pers.dta",
               concat({person_bytes(2, "BETA", "Be"), person_bytes(2, "BOLD", "Bo"),
                       person_bytes(0, "BYE", "By")}));
  }
  // What merging one database adds, given the numbers already taken.
  static std::vector<std::string> pages_of(const std::string& name, std::uint32_t p) {
    if (name == "A") return {page_1790("A one", {p}), page_1790("A two", {p + 1, p + 2})};
    return {page_1790("B one", {p, p + 1})};
  }

  // <merge>, the name, then the keys of the pick list.
  static std::vector<int> merge_as(const std::string& name, const std::vector<int>& picks) {
    return then(keys({key::kDown, key::kEnter, name, key::kEnter}), picks);
  }
  // The databases of the working directory in the order the lists show
  // them.
  std::vector<std::string> listed() const { return *list_subdirectories(dir().string()); }
};

TEST_F(MergeCommandTest, WithoutDatabasesThereIsNothingToMerge) {
  run_until_waiting(keys({key::kDown, key::kEnter}));
  EXPECT_EQ(row(9, 21, 56), "    There are no databases to merge!");
  EXPECT_EQ(row(13, 21, 50), "       Hit any key to continue");
  run_until_waiting(keys({key::kDown, key::kEnter, 'x'}));
  EXPECT_EQ(row(8, 22, 45), "Merge existing databases");
  EXPECT_TRUE(fs::is_empty(dir()));
}

TEST_F(MergeCommandTest, NameThenPickScreen) {
  make_a_and_b();
  const std::vector<std::string> order = listed();
  run_until_waiting(keys({key::kDown, key::kEnter}));
  EXPECT_EQ(row(8, 26, 52), "Enter name for new database");
  EXPECT_EQ(row(15, 29, 45), " or ESC to cancel");
  run_until_waiting(merge_as("both", {}));
  EXPECT_EQ(row(8, 29, 48), "New database is BOTH");
  EXPECT_EQ(row(11, 21, 55), "  Use up and down arrows to choose ");
  EXPECT_EQ(row(13, 21, 55), "  databases then spacebar to select");
  EXPECT_EQ(row(15, 21, 40), "  those to be merged");
  EXPECT_EQ(row(19, 33, 43), "  Hit ENTER");
  EXPECT_EQ(row(9, 65, 66), " " + order[0]);
  EXPECT_EQ(row(10, 65, 66), " " + order[1]);
  EXPECT_EQ(attr(65, 9), 112);
  run_until_waiting(merge_as("both", {key::kSpace}));
  EXPECT_EQ(row(9, 65, 66), "*" + order[0]);
}

TEST_F(MergeCommandTest, NothingMarkedMakesAnEmptyDatabaseListedAndHighlighted) {
  make_a_and_b();
  run_until_waiting(merge_as("none", {key::kEnter}));
  EXPECT_EQ(file_bytes("NONE/rol$head.dta"), kEmpty);
  EXPECT_EQ(file_bytes("NONE/rol$pers.dta"), "");
  EXPECT_EQ(row(13, 48, 51), "NONE");
  EXPECT_EQ(attr(48, 13), 112);
}

// ENTER and ESC both end the list; either way the marked databases are
// merged, in list order, their entries renumbered page by page.
TEST_F(MergeCommandTest, TwoMarkedAreMergedInListOrder) {
  make_a_and_b();
  const std::vector<std::string> order = listed();
  std::vector<std::string> headers{kEmpty};
  std::vector<std::string> persons;
  for (const std::string& name : order) {
    const auto added = pages_of(name, static_cast<std::uint32_t>(persons.size() + 1));
    const auto first_header = static_cast<std::uint16_t>(headers.size() + 1);
    headers.insert(headers.end(), added.begin(), added.end());
    if (name == "A") {
      persons.push_back(person_bytes(first_header, "ALPHA", "Al"));
      persons.push_back(person_bytes(first_header + 1, "ABLE", "Ab"));
      persons.push_back(person_bytes(first_header + 1, "ACRE", "Ac"));
    } else {
      persons.push_back(person_bytes(first_header, "BOLD", "Bo"));
      persons.push_back(person_bytes(first_header, "BETA", "Be"));
    }
  }
  for (const int end : {key::kEnter, key::kEsc}) {
    SCOPED_TRACE(end);
    run_until_waiting(merge_as("both", {key::kSpace, key::kDown, key::kSpace, end}));
    EXPECT_EQ(file_bytes("BOTH/rol$head.dta"), concat(headers));
    EXPECT_EQ(file_bytes("BOTH/rol$pers.dta"), concat(persons));
    EXPECT_EQ(row(13, 48, 51), "BOTH");
  }
}

TEST_F(MergeCommandTest, ANameInUseBringsTheMessageAndThePromptBack) {
  make_a_and_b();
  const std::string a_headers = file_bytes("A/rol$head.dta");
  run_until_waiting(keys({key::kDown, key::kEnter, "a", key::kEnter}));
  EXPECT_EQ(row(12, 24, 51), "Cannot create duplicate data");
  EXPECT_EQ(row(13, 24, 46), "Hit any key to continue");
  run_until_waiting(keys({key::kDown, key::kEnter, "a", key::kEnter, 'x'}));
  EXPECT_EQ(row(12, 21, 55), std::string(35, ' '));
  EXPECT_EQ(row(8, 26, 52), "Enter name for new database");
  run_until_waiting(keys({key::kDown, key::kEnter, "a", key::kEnter, 'x', key::kEsc}));
  EXPECT_EQ(file_bytes("A/rol$head.dta"), a_headers);
  EXPECT_EQ(listed().size(), 2u);
}

TEST_F(MergeCommandTest, EscAtTheNameMakesNothing) {
  make_a_and_b();
  run_until_waiting(keys({key::kDown, key::kEnter, "new", key::kEsc}));
  EXPECT_EQ(listed().size(), 2u);
  EXPECT_EQ(row(8, 22, 45), "Merge existing databases");
}

// A marked directory that is no database is found before anything is
// copied: it is named, and the new database is gone again.
TEST_F(MergeCommandTest, AMarkedDirectoryThatIsNoDatabaseIsNamedAndNothingIsMade) {
  make_a_and_b();
  make_dir("JUNK");
  std::vector<int> picks;
  for (std::size_t i = 0; i < listed().size(); ++i)
    picks.insert(picks.end(), {key::kSpace, key::kDown});
  picks.push_back(key::kEnter);
  run_until_waiting(merge_as("new", picks));
  EXPECT_EQ(row(10, 21, 39), "Cannot merge JUNK. ");
  EXPECT_EQ(row(11, 21, 51), "Its header file cannot be read.");
  EXPECT_EQ(file_bytes("NEW/rol$head.dta"), "") << "nothing copied";
  run_until_waiting(then(merge_as("new", picks), {'x'}));
  EXPECT_FALSE(fs::exists(dir() / "NEW"));
  EXPECT_EQ(row(8, 22, 45), "Merge existing databases");
  EXPECT_TRUE(fs::is_empty(dir() / "JUNK"));
}

// The merge command itself under a file system that fails: the list of the
// chooser, the keys that name NEW and mark both databases, a key for any
// message, and ESC for a name prompt that comes back once more.
class MergeUnderFaultsTest : public MergeCommandTest {
 protected:
  std::optional<std::string> merge_with(FileSystem& fs) {
    std::vector<std::string> list{"<newdata>", "<merge>", "<compare>"};
    for (const std::string& name : listed()) list.push_back(name);
    ScriptedTerminal term(keys(
        {"new", key::kEnter, key::kSpace, key::kDown, key::kSpace, key::kEnter, 'x', key::kEsc}));
    Console con(term);
    const std::optional<std::string> made = merge_databases(con, list, fs);
    screen_ = con.screen();
    return made;
  }
  Screen screen_;
};

// Whatever step fails, once or as a crash from there on, NEW is afterwards
// complete exactly when the merge answered it, else empty or not there,
// and the sources are as they were.
TEST_F(MergeUnderFaultsTest, AFailureAtAnyStepLeavesTheNewDatabaseCompleteOrEmpty) {
  make_a_and_b();
  const DatabaseBytes a = database_bytes("A");
  const DatabaseBytes b = database_bytes("B");
  ASSERT_TRUE(merge_with(real_file_system()));
  const DatabaseBytes complete = database_bytes("NEW");
  std::optional<std::string> made;
  for_every_failing_step(
      [&](FileSystem& faulty) {
        fs::remove_all("NEW");
        made = merge_with(faulty);
      },
      [&](const std::string& fault) {
        SCOPED_TRACE(fault);
        EXPECT_EQ(database_bytes("A"), a);
        EXPECT_EQ(database_bytes("B"), b);
        // The folder itself refused (step 0) brings the prompt back, and the
        // keys meant for the pick list then make NEW of the first database
        // alone.
        if (fault.ends_with("(step 0)")) return;
        expect_complete_or_empty("NEW", made.has_value(), complete);
      });
}

// New files that cannot be made are told in a box; the new folder goes and
// the chooser goes on.
TEST_F(MergeUnderFaultsTest, NewFilesThatCannotBeMadeAreToldAndTheFolderRemoved) {
  make_a_and_b();
  std::unique_ptr<ScriptedTerminal> term;
  // Both databases marked, as the steps are counted in the same merge.
  const auto merge_into_new = [&](FileSystem& fs) {
    term = std::make_unique<ScriptedTerminal>(
        keys({"new", key::kEnter, key::kSpace, key::kDown, key::kSpace, key::kEnter, 'x'}));
    Console con(*term);
    std::vector<std::string> list{"<newdata>", "<merge>", "<compare>", "A", "B"};
    return merge_databases(con, list, fs);
  };
  FaultyFileSystem logging(-1, FaultyFileSystem::Mode::once);
  ASSERT_TRUE(merge_into_new(logging));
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
    EXPECT_FALSE(merge_into_new(failing));
    EXPECT_EQ(
        row_text(term->last_screen(), 10, 21, 20 + static_cast<int>(std::string(c.message).size())),
        c.message);
    EXPECT_EQ(row_text(term->last_screen(), 11, 21, 39), "Nothing was merged.");
    EXPECT_FALSE(fs::exists("NEW"));
  }
}

}  // namespace
