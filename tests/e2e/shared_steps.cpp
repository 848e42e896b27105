/*
 * Holds steps that several tests share: moving files' bytes, preparing a small database and
 * walking the program's first screens. The screen steps wait for a known text before most keys,
 * and each starts from the screen its first wait or key expects. A failed ASSERT leaves only the
 * helper, and the calling test goes on.
 */
#include "shared_steps.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>

#include "support/record_bytes.h"

std::string read_bytes(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void sign_off_from_browser(PtySession& s) {
  s.press(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
  s.press(VTERM_KEY_ESCAPE);
  const auto status = s.wait_for_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->exit_code, 0);
}

void to_first_database(PtySession& s) {
  // Counts on the bar standing on row 8, where the chooser first puts it.
  for (int row = 8; row < kFirstDatabaseRow; ++row) s.press(VTERM_KEY_DOWN);
}

void add_page_to_new_database(PtySession& s, std::string_view name, int downs) {
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
  s.press(VTERM_KEY_ENTER);
  ASSERT_TRUE(s.wait_for_text(26, 8, "Enter name for new database"));
  s.type(name);
  s.press(VTERM_KEY_ENTER);
  // New names are stored in capitals.
  std::string shown(name);
  for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ASSERT_TRUE(s.wait_for_text(48, kFirstDatabaseRow, shown));
  s.press(VTERM_KEY_ENTER);
  ASSERT_TRUE(s.wait_for_text(2, 3, "Use up and down arrow keys to select year then hit ENTER"));
  // With `downs` 0 the year selected at first is taken.
  for (int i = 0; i < downs; ++i) s.press(VTERM_KEY_DOWN);
  s.press(VTERM_KEY_ENTER);
}

void open_first_database(PtySession& s, std::string_view name) {
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,")) << s.screen_text();
  to_first_database(s);
  ASSERT_TRUE(s.wait_for_text(48, kFirstDatabaseRow, name));
  s.press(VTERM_KEY_ENTER);
}

void write_one_entry_database(const std::filesystem::path& directory, const char* year,
                              const char* page) {
  // Slot 0 names person 1, the single entry written to rol$pers.dta below. The directory must
  // exist already.
  write_bytes(
      directory / "rol$head.dta",
      std::string(495, '\0') + located_page(year, "OH", "Ross", page, "First").slot(0, 1).bytes);
  write_bytes(directory / "rol$pers.dta", entry_bytes(2, "SMITH", "S530", "John"));
}
