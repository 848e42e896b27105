#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pty_session.h"
#include "scratch_directory.h"

// Deleting a page in the built program, as a user at an xterm does it.
namespace {

namespace fs = std::filesystem;

// A 1790 header whose district is `district`, naming `slots`.
std::string header(const std::string& district, const std::vector<std::uint32_t>& slots) {
  std::string bytes(495, '\0');
  bytes.replace(2, 4, "1790");
  std::string field = district;
  field.resize(20, ' ');
  bytes.replace(13, 20, field);
  for (std::size_t s = 0; s < slots.size(); ++s) {
    for (std::size_t b = 0; b < 4; ++b) {
      bytes[399 + 4 * s + b] = static_cast<char>(slots[s] >> (8 * b) & 0xFF);
    }
  }
  return bytes;
}

std::string person(std::uint16_t header_no, const std::string& surname) {
  std::string bytes(170, '\0');
  bytes[4] = static_cast<char>(header_no & 0xFF);
  bytes[5] = static_cast<char>(header_no >> 8);
  bytes.replace(6, surname.size(), surname);
  return bytes;
}

void write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Delete, APageOfAThreePageDatabase) {
  ScratchDirectory dir;
  const fs::path data = dir.path() / "DATA";
  fs::create_directory(data);
  const std::string empty(495, '\0');
  write(data / "rol$head.dta", empty + header("Salem", {1}) + header("Lynn", {2, 3}) +
                                   header("Beverly", {4}));
  write(data / "rol$pers.dta",
        person(2, "ADAMS") + person(3, "BAKER") + person(3, "BROWN") + person(4, "CLARK"));

  PtySession s(dir.path());
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
  s.press(VTERM_KEY_DOWN);
  s.press(VTERM_KEY_DOWN);
  ASSERT_TRUE(s.wait_for_text(48, 10, "DATA"));
  s.press(VTERM_KEY_ENTER);
  ASSERT_TRUE(s.wait_for_text(12, 3, "Beverly"));
  s.type("p");
  ASSERT_TRUE(s.wait_for_text(12, 3, "Lynn"));
  s.type("d");
  ASSERT_TRUE(s.wait_for_text(21, 12, "   Are you absolutely sure you want"));
  ASSERT_TRUE(s.wait_for_text(21, 13, "   to delete this record? (Y/N)"));
  s.type("y");
  ASSERT_TRUE(s.wait_for_text(12, 3, "Beverly"));

  EXPECT_EQ(read(data / "rol$head.dta"), empty + header("Salem", {1}) + header("Beverly", {2}));
  EXPECT_EQ(read(data / "rol$pers.dta"), person(2, "ADAMS") + person(3, "CLARK"));
  EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2);

  s.press(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
  s.press(VTERM_KEY_ESCAPE);
  const auto status = s.wait_for_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->exit_code, 0);
}

}  // namespace
