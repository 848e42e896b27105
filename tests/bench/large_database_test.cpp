#include "large_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/database_check.h"
#include "store/scratch_directory.h"

namespace {

constexpr int kPages = 400;

// The findings as the verb's lines would give them, for a failure to show.
std::vector<std::string> finding_texts(const DatabaseCheck& check) {
  std::vector<std::string> texts;
  for (const Finding& f : check.findings) {
    texts.push_back(std::string(f.file) + " " + std::to_string(f.record) + ": " +
                    std::string(f.text));
  }
  return texts;
}

// Each benchmark's database must be one the program could have written: a
// check that reported damage there would measure the wrong path.
TEST(LargeDatabase, ChecksWithoutAFinding) {
  ScratchDirectory scratch;
  make_large_database(scratch.path(), kPages);
  const DatabaseCheck check = check_database(scratch.path());
  ASSERT_TRUE(check.opened) << check.failure;
  EXPECT_EQ(finding_texts(check), std::vector<std::string>{});
}

// The damaged variant differs only where it says: each household page's
// slots after the first, and nothing else.
TEST(LargeDatabase, DamagedHouseholdPagesNameRecordsNeverShown) {
  ScratchDirectory scratch;
  make_large_database(scratch.path(), kPages, 24, LargeDatabaseKind::damaged);
  const DatabaseCheck check = check_database(scratch.path());
  ASSERT_TRUE(check.opened) << check.failure;
  std::size_t extra_slots = 0;
  for (const std::string& text : finding_texts(check)) {
    EXPECT_NE(text.find("on a household page, which holds only the household of slot 1"),
              std::string::npos)
        << text;
    ++extra_slots;
  }
  // Six of the thirteen census years enter households: some hundreds of
  // such pages among these, 23 extra slots each.
  EXPECT_EQ(extra_slots % 23, 0U);
  EXPECT_GT(extra_slots, 23U * kPages / 4);
}

}  // namespace
