#include "manual/manual_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "export/export_format.h"
#include "verb_run.h"

namespace {

std::string read_document(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The numbers of the first of each run of lines that `line` matches in
// `text`, from `from` to `to`.
std::vector<std::string> numbers_after(const std::string& text, std::string_view from,
                                       std::string_view to, const std::regex& line) {
  const auto begin = text.find(from);
  const std::string part = text.substr(begin, text.find(to, begin) - begin);
  std::vector<std::string> numbers;
  for (std::sregex_iterator i(part.begin(), part.end(), line), end; i != end; ++i) {
    numbers.push_back((*i)[1]);
  }
  return numbers;
}

TEST(ManualPageTest, MarksAreFilledInAndOneThatNamesNothingMakesNoPage) {
  EXPECT_EQ(manual_page(".TH ROLVANE 1 \"\" \"rolvane @VERSION@\"\n"),
            ".TH ROLVANE 1 \"\" \"rolvane " ROLVANE_VERSION "\"\n");
  EXPECT_EQ(manual_page(".SH EXIT STATUS\n@EXIT_STATUSES@\n"), std::nullopt);
}

// The page the build made says what the program itself says.
TEST(ManualPageTest, TheBuiltPageListsTheExitCodesTheHelpLists) {
  const std::string page = read_document(ROLVANE_MANUAL);
  EXPECT_NE(page.find("\"rolvane " ROLVANE_VERSION "\""), std::string::npos);
  const VerbRun help = run_verb({"--help"});
  const std::vector<std::string> helped =
      numbers_after(help.out, "Exit status:", "\n\n", std::regex(R"(\n (\d+) +if )"));
  EXPECT_EQ(
      numbers_after(page, ".SH EXIT STATUS", ".SH EXAMPLES", std::regex(R"(\.TP\n\.B (\d+)\n)")),
      helped);
  EXPECT_FALSE(helped.empty());
}

// The README, which the build cannot write, names the formats as the
// command line takes them.
TEST(ManualPageTest, TheReadmeNamesEveryExportFormat) {
  EXPECT_NE(read_document(ROLVANE_README).find("rolvane export " + export_format_names("|", "|")),
            std::string::npos);
}

}  // namespace
