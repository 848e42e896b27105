#include "shared_steps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

std::string read_bytes(const std::filesystem::path& path) {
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
  for (int row = 8; row < kFirstDatabaseRow; ++row) s.press(VTERM_KEY_DOWN);
}
