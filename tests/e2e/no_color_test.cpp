#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"

// NO_COLOR: the screens in the terminal's own colours, with bold and reverse
// video for emphasis, and not one colour sequence on the way there.
namespace {

using Style = PtySession::CellStyle;

const PtySession::CellColours kDefault{-1, -1};
const Style kPlain{false, false};
const Style kBold{true, false};
const Style kReverse{false, true};

// The parameters of every SGR sequence (ESC [ ... m) in `output` that sets
// a colour: a foreground or background, of 8, 16 or 256 colours, or back to
// the default one.
std::vector<std::string> colour_parameters(std::string_view output) {
  std::vector<std::string> found;
  for (std::size_t at = output.find("\x1b["); at != std::string_view::npos;
       at = output.find("\x1b[", at + 2)) {
    const std::size_t end = output.find_first_not_of("0123456789;:", at + 2);
    if (end == std::string_view::npos || output[end] != 'm') continue;
    std::string_view parameters = output.substr(at + 2, end - at - 2);
    while (!parameters.empty()) {
      const std::size_t cut = parameters.find_first_of(";:");
      const std::string one(parameters.substr(0, cut));
      parameters.remove_prefix(cut == std::string_view::npos ? parameters.size() : cut + 1);
      const int n = one.empty() ? 0 : std::stoi(one);
      if ((n >= 30 && n <= 49) || (n >= 90 && n <= 107)) found.push_back(one);
    }
  }
  return found;
}

struct Look {
  const char* what;
  int column;
  int row;
  Style style;
};

// Each cell waits until it shows its look: the screen may still be drawn.
void expect_looks(PtySession& s, std::initializer_list<Look> looks) {
  for (const Look& look : looks) {
    SCOPED_TRACE(look.what);
    s.wait_until([&] {
      return s.colours(look.column, look.row) == kDefault &&
             s.style(look.column, look.row) == look.style;
    });
    EXPECT_EQ(s.colours(look.column, look.row), kDefault);
    EXPECT_EQ(s.style(look.column, look.row), look.style);
  }
}

TEST(NoColor, ScreensUseBoldAndReverseVideoAndSendNoColour) {
  ScratchDirectory dir;
  std::filesystem::create_directory(dir.path() / "SMITH");
  PtySession s(dir.path(), {.environment = {"NO_COLOR=1"}});
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
  ASSERT_TRUE(s.wait_for_text(48, 8, "<newdata>"));
  expect_looks(s, {{"the chooser's frame", 20, 6, kPlain},
                   {"its highlighted text", 22, 7, kBold},
                   {"the title box", 18, 2, kReverse},
                   {"the bottom bar", 1, 25, kReverse},
                   {"the selection", 48, 8, kReverse},
                   {"a name not selected", 48, kFirstDatabaseRow, kPlain}});

  to_first_database(s);
  ASSERT_TRUE(s.wait_for_text(48, kFirstDatabaseRow, "SMITH"));
  s.press(VTERM_KEY_ENTER);
  ASSERT_TRUE(s.wait_for_text(2, 3, "Use up and down arrow keys to select year then hit ENTER"));
  s.press(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(s.wait_for_text(7, 2, "Add"));
  expect_looks(s, {{"the browser's frame", 1, 1, kPlain},
                   {"a command's capital", 7, 2, kBold},
                   {"the command bar", 8, 2, kReverse},
                   {"a label", 2, 3, kPlain}});

  EXPECT_EQ(colour_parameters(s.output()), std::vector<std::string>{});
}

// The check above is only as good as its reading of the sequences.
TEST(NoColor, ColourParametersAreFoundInSgrSequences) {
  EXPECT_EQ(colour_parameters("a\x1b[0;1;7mb\x1b[mc\x1b[?1049h\x1b[27m"),
            std::vector<std::string>{});
  EXPECT_EQ(colour_parameters("\x1b[1;33;44m"), (std::vector<std::string>{"33", "44"}));
  EXPECT_EQ(colour_parameters("\x1b[38;5;11mx\x1b[39;49m\x1b[97m"),
            (std::vector<std::string>{"38", "39", "49", "97"}));
}

}  // namespace
