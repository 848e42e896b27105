/*
 * Compares the common columns named in the manual page with those of common_columns(), in order,
 * so that a column added, renamed or moved in only one of the two fails the test.
 */
#include "export/common_columns.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "export_fixture.h"

namespace {

// The manual page's list of the columns every CSV row starts with, its
// remarks in brackets left out.
std::vector<std::string> documented_common_columns() {
  const std::string manual = read_text(ROLVANE_MANUAL);
  const std::string intro = "The columns are first those common to every year:\n";
  const auto begin = manual.find(intro) + intro.size();
  // The list ends at the first semicolon. Bracketed remarks must go before the names are picked
  // out, since \w+ would take their words for columns.
  const std::string list = std::regex_replace(manual.substr(begin, manual.find(';', begin) - begin),
                                              std::regex(R"(\([^)]*\))"), "");
  const std::regex name(R"(\w+)");
  std::vector<std::string> names;
  for (std::sregex_iterator i(list.begin(), list.end(), name), end; i != end; ++i) {
    names.push_back(i->str());
  }
  return names;
}

TEST(CommonColumnsTest, TheManualPageListsThemInOrder) {
  std::vector<std::string> expected;
  for (const CommonColumn& column : common_columns()) expected.emplace_back(column.name);
  EXPECT_EQ(documented_common_columns(), expected);
}

}  // namespace
