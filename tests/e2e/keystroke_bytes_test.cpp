#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "pty_session.h"
#include "scratch_directory.h"

// What a keystroke costs on the wire: over a slow link every byte a typed
// character sends is a wait.
namespace {

// A typed character's cell needs its character and, at most, one change of
// colours (ESC [30;47m b: 9 bytes); twice that is the most it may cost.
constexpr std::size_t kMostBytesPerCharacter = 2 * 9;

std::string readable(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) text += c == '\x1b' ? std::string("ESC") : std::string(1, c);
  return text;
}

TEST(KeystrokeBytes, ATypedCharacterCostsItsCellAndAtMostOneAttributeChange) {
  ScratchDirectory dir;
  PtySession s(dir.path());
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
  s.press(VTERM_KEY_ENTER);
  ASSERT_TRUE(s.wait_for_text(26, 8, "Enter name for new database"));
  // The prompt's 8-character field at column 34, row 10, is being edited.
  ASSERT_TRUE(s.wait_until([&] { return s.cursor() == std::pair(34, 10); }));
  for (const char* typed : {"b", "c", "d"}) {
    SCOPED_TRACE(typed);
    const std::size_t before = s.output().size();
    const int column = s.cursor().first;
    s.type(typed);
    ASSERT_TRUE(s.wait_until(
        [&] { return s.text(column, 10, 1) == typed && s.cursor() == std::pair(column + 1, 10); }));
    const std::string_view sent = std::string_view(s.output()).substr(before);
    EXPECT_LE(sent.size(), kMostBytesPerCharacter) << readable(sent);
  }
}

}  // namespace
