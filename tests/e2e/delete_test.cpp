/*
 * Writes a three-page 1790 database, deletes its middle page through the browser and compares both
 * data files byte for byte with the expected result. The page removed has two households, so the
 * records after it have to be renumbered in both files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"
#include "support/record_bytes.h"

// Deleting a page in the built program, as a user at an xterm does it.
namespace {

namespace fs = std::filesystem;

TEST(Delete, APageOfAThreePageDatabase) {
  ScratchDirectory dir;
  const fs::path data = dir.path() / "DATA";
  fs::create_directory(data);
  const std::string empty(495, '\0');
  write_bytes(data / "rol$head.dta", empty + page_1790("Salem", {1}) + page_1790("Lynn", {2, 3}) +
                                         page_1790("Beverly", {4}));
  // The first number is the page's record number; the blank record is 1, so Salem is 2 and Beverly
  // 4.
  write_bytes(data / "rol$pers.dta", person_bytes(2, "ADAMS", "") + person_bytes(3, "BAKER", "") +
                                         person_bytes(3, "BROWN", "") +
                                         person_bytes(4, "CLARK", ""));

  PtySession s(dir.path());
  open_first_database(s, "DATA");
  ASSERT_TRUE(s.wait_for_text(12, 3, "Beverly"));
  s.type("p");
  ASSERT_TRUE(s.wait_for_text(12, 3, "Lynn"));
  s.type("d");
  ASSERT_TRUE(s.wait_for_text(21, 12, "   Are you absolutely sure you want"));
  ASSERT_TRUE(s.wait_for_text(21, 13, "   to delete this record? (Y/N)"));
  s.type("y");
  ASSERT_TRUE(s.wait_for_text(12, 3, "Beverly"));

  // Beverly's household moves from person 4 to 2, and CLARK's page number from 4 to 3.
  EXPECT_EQ(read_bytes(data / "rol$head.dta"),
            empty + page_1790("Salem", {1}) + page_1790("Beverly", {2}));
  EXPECT_EQ(read_bytes(data / "rol$pers.dta"),
            person_bytes(2, "ADAMS", "") + person_bytes(3, "CLARK", ""));
  // Just the two data files may remain, with no working file beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2);

  sign_off_from_browser(s);
}

}  // namespace
