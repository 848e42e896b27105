#include "store/database_rewrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "scratch_directory.h"
#include "small_database.h"
#include "store/delete_page.h"
#include "support/faulty_file_system.h"

namespace {

namespace fs = std::filesystem;

struct FilePair {
  std::vector<std::uint8_t> headers;
  std::vector<std::uint8_t> persons;
  friend bool operator==(const FilePair&, const FilePair&) = default;
};

class DatabaseRewriteTest : public testing::Test {
 protected:
  // A fresh database of three pages in a fresh directory, open (page 3 is
  // the one deleted); answers its files as they are.
  FilePair make_database() {
    dir_ = std::make_unique<ScratchDirectory>();
    write_small_database(dir_->path(), {{"A", {1, 2}}, {"B", {3, 4}}, {"C", {5}}}, 6);
    EXPECT_EQ(open_database_in(db_, dir_->path()), SizeCheck::accepted);
    return files();
  }

  FilePair files() const {
    return {file_bytes(header_file_path(dir_->path())), file_bytes(person_file_path(dir_->path()))};
  }

  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_->path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::unique_ptr<ScratchDirectory> dir_;
  OpenDatabase db_;
};

// Whatever step of a deletion fails, and whether the program then goes on
// or is gone, the next open finds the database as it was before or as it is
// after the deletion, with nothing else beside it; and it is the one the
// deletion answered.
TEST_F(DatabaseRewriteTest, AFailureAtAnyStepLeavesTheOldPairOrTheNewPair) {
  const FilePair before = make_database();
  ASSERT_EQ(delete_page(db_, 3), RewriteOutcome::replaced);
  const FilePair after = files();
  ASSERT_NE(before, after);

  for (const auto mode : {FaultyFileSystem::Mode::once, FaultyFileSystem::Mode::crash}) {
    for (int fail_at = 0;; ++fail_at) {
      make_database();
      FaultyFileSystem faulty(fail_at, mode);
      db_.fs = &faulty;
      const RewriteOutcome outcome = delete_page(db_, 3);
      if (faulty.steps() <= fail_at) break;
      const std::string step = faulty.log()[static_cast<std::size_t>(fail_at)];
      SCOPED_TRACE((mode == FaultyFileSystem::Mode::crash ? "crash at " : "failure of ") + step +
                   " (step " + std::to_string(fail_at) + ")");
      ASSERT_TRUE(recover_interrupted_rewrite(db_.directory));
      EXPECT_EQ(files(), outcome == RewriteOutcome::replaced ? after : before);
      EXPECT_EQ(entries(), (std::vector<std::string>{"rol$head.dta", "rol$pers.dta"}));
    }
  }
}

// Nothing but fsync makes the new files' contents and the directory's
// renames outlast a power cut, so the order of the steps is the guarantee:
// both new files on the device before the marker, the marker on the device
// before the first old file is replaced, and no old file ever removed.
TEST_F(DatabaseRewriteTest, NewFilesReachTheDeviceBeforeAnOldFileIsReplaced) {
  make_database();
  FaultyFileSystem logging(-1, FaultyFileSystem::Mode::once);
  db_.fs = &logging;
  ASSERT_EQ(delete_page(db_, 3), RewriteOutcome::replaced);
  const std::vector<std::string>& log = logging.log();
  const auto at = [&](const std::string& step) {
    return std::find(log.begin(), log.end(), step) - log.begin();
  };
  const auto marker = at("create ro$ready");
  const auto last_write = log.rend() - std::find(log.rbegin(), log.rend(), "write");
  const auto first_rename = at("rename ro$tmphd rol$head.dta");
  ASSERT_LT(marker, static_cast<long>(log.size()));
  ASSERT_LT(at("rename ro$tmppr rol$pers.dta"), static_cast<long>(log.size()));

  EXPECT_EQ(std::count(log.begin() + last_write, log.begin() + marker, "sync"), 2)
      << "both new files synced after their last write, before the marker";
  EXPECT_NE(std::find(log.begin() + last_write, log.begin() + marker, "sync directory"),
            log.begin() + marker);
  EXPECT_NE(std::find(log.begin() + marker, log.begin() + first_rename, "sync directory"),
            log.begin() + first_rename);
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& s) { return s.starts_with("remove rol$"); }),
            0);
}

TEST_F(DatabaseRewriteTest, RecoveryFinishesASwitchThatWasDueAndDropsUnfinishedFiles) {
  struct Case {
    const char* name;
    std::vector<const char*> left;  // files the interrupted rewrite left
    bool new_pair;
  };
  const Case cases[] = {
      {"new files without the marker", {"ro$tmphd", "ro$tmppr"}, false},
      {"one new file without the marker", {"ro$tmphd"}, false},
      {"the marker and both new files", {"ro$ready", "ro$tmphd", "ro$tmppr"}, true},
      {"the marker and the new person file", {"ro$ready", "ro$tmppr"}, true},
      {"the marker alone", {"ro$ready"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FilePair old_pair = make_database();
    const std::vector<std::uint8_t> new_headers(2 * 495, 0), new_persons(170, 7);
    for (const char* file : c.left) {
      const std::string name = file;
      write_file(dir_->file(name), name == "ro$tmphd"   ? new_headers
                                   : name == "ro$tmppr" ? new_persons
                                                        : std::vector<std::uint8_t>{});
    }
    // The marker with only the person file left: the header file was
    // renamed already.
    FilePair expected = old_pair;
    if (c.new_pair) {
      expected.persons = new_persons;
      if (std::find(c.left.begin(), c.left.end(), std::string_view("ro$tmphd")) != c.left.end()) {
        expected.headers = new_headers;
      }
    }
    EXPECT_TRUE(recover_interrupted_rewrite(db_.directory));
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(entries(), (std::vector<std::string>{"rol$head.dta", "rol$pers.dta"}));
  }
}

TEST_F(DatabaseRewriteTest, ARewriteDoesNotBeginWhileASwitchIsDue) {
  const FilePair before = make_database();
  write_file(dir_->file("ro$ready"), {});
  EXPECT_EQ(delete_page(db_, 3), RewriteOutcome::unchanged);
  EXPECT_EQ(files(), before);
  EXPECT_EQ(entries(), (std::vector<std::string>{"ro$ready", "rol$head.dta", "rol$pers.dta"}));
}

}  // namespace
