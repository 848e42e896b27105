/*
 * Checks which links are chosen from scored candidate pairs under the default settings. Each case
 * lists the pairs found and the links expected of them.
 */
#include "link/unique_best.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Entries 0 to 9 are earlier, 10 to 19 later; "0-10" a link between them.
std::vector<std::string> chosen(const std::vector<Candidate>& found) {
  std::vector<std::string> text;
  for (const Candidate& c : unique_best(20, found, LinkSettings{}))
    text.push_back(std::to_string(c.earlier) + "-" + std::to_string(c.later));
  // The links are sorted as text, so the order they are returned in does not matter.
  std::sort(text.begin(), text.end());
  return text;
}

TEST(UniqueBest, LinksWhatIsTheClearBestForBothOnceTheLinkedAreOutOfTheWay) {
  struct Case {
    const char* what;
    std::vector<Candidate> found;
    std::vector<std::string> links;
  };
  // In the rounds case 0-10 leads 1-10 by 0.10 and is linked; with entry 10 taken, 1-11 leads 2-11
  // by 0.12, and then 2-12 is left alone. For the namesakes, 3-14 with 4-13 sums to 1.58 against
  // 1.50 for the other pairing.
  const Case cases[] = {
      {"the clear best of both, its rival left out",
       {{0, 10, 0.80f, 0}, {0, 11, 0.70f, 0}},
       {"0-10"}},
      {"two alike for one entry", {{0, 10, 0.80f, 0}, {0, 11, 0.78f, 0}}, {}},
      {"the clear best under the threshold", {{0, 10, 0.58f, 0}}, {}},
      {"each link clears the way for the next, a round at a time",
       {{0, 10, 0.95f, 0},
        {1, 10, 0.85f, 0},
        {1, 11, 0.82f, 0},
        {2, 11, 0.70f, 0},
        {2, 12, 0.68f, 0}},
       {"0-10", "1-11", "2-12"}},
      {"namesakes no one pair settles, paired together",
       {{3, 13, 0.85f, 0}, {3, 14, 0.85f, 0}, {4, 13, 0.73f, 0}, {4, 14, 0.65f, 0}},
       {"3-14", "4-13"}},
      {"namesakes paired once the rounds have settled the rest",
       {{3, 13, 0.85f, 0},
        {3, 14, 0.85f, 0},
        {4, 13, 0.73f, 0},
        {4, 14, 0.65f, 0},
        {0, 10, 0.95f, 0},
        {1, 10, 0.85f, 0},
        {1, 11, 0.82f, 0}},
       {"0-10", "1-11", "3-14", "4-13"}},
  };
  for (const Case& c : cases) EXPECT_EQ(chosen(c.found), c.links) << c.what;
}
}  // namespace
