#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "console/keys.h"
#include "support/program_fixture.h"

namespace {

class Listing : public ProgramFixture {
 protected:
  // The entry the pick list shows on row r, from column 48, ten wide.
  std::string entry(int r) const {
    std::string text = row(r, 48, 57);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

TEST_F(Listing, HiddenDirectoriesAreLeftOutAndNamesSortedIgnoringCase) {
  for (const char* name : {"smith", ".git", "Brown", "ADAMS", ".cache", "carter", "brown"}) {
    make_dir(name);
  }
  write_file("zz-not-a-directory", "");
  run_until_waiting({});
  EXPECT_EQ(entry(10), "<compare>");
  EXPECT_EQ(entry(11), "ADAMS");
  EXPECT_EQ(entry(12), "Brown");
  EXPECT_EQ(entry(13), "brown");
  EXPECT_EQ(entry(14), "carter");
  EXPECT_EQ(entry(15), "smith");
}

TEST_F(Listing, ANewDatabaseTakesItsPlaceInTheOrder) {
  make_dir("ADAMS");
  make_dir("SMITH");
  run_until_waiting(keys({key::kEnter, "jones", key::kEnter}));
  EXPECT_EQ(entry(11), "ADAMS");
  EXPECT_EQ(entry(12), "JONES");
  EXPECT_EQ(attr(48, 12), 112);
  EXPECT_EQ(entry(13), "SMITH");
}

// Folders of hundreds of databases are common: the list scrolls, and one
// more can still be made.
TEST_F(Listing, AnyNumberOfDatabases) {
  for (int k = 0; k < 300; ++k) {
    char name[8];
    std::snprintf(name, sizeof name, "D%03d", k);
    make_dir(name);
  }
  run_until_waiting(keys({key::kEnter, "e", key::kEnter}));
  EXPECT_TRUE(std::filesystem::is_directory(dir() / "E"));
  EXPECT_EQ(entry(15), "E");
  EXPECT_EQ(attr(48, 15), 112);
  EXPECT_EQ(entry(14), "D299");
  EXPECT_EQ(err(), "");
}
}  // namespace
