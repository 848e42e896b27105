/*
 * Gives joint_choice small hand-made candidate lists and compares the links it returns, turned
 * into sorted text, with those expected. The cases share one least score and one margin, so only
 * the candidates differ.
 */
#include "link/joint_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr double kLeast = 0.55;
constexpr double kMargin = 0.05;

// Entries 0 to 9 are earlier, 10 to 19 later; "0-10" a link between them.
std::vector<std::string> chosen(const std::vector<Candidate>& left) {
  std::vector<std::string> text;
  for (const Candidate& c : joint_choice(20, left, kLeast, kMargin))
    text.push_back(std::to_string(c.earlier) + "-" + std::to_string(c.later));
  // Sorting takes the order in which the links are returned out of the comparison.
  std::sort(text.begin(), text.end());
  return text;
}

TEST(JointChoice, KeepsTheLinksOfAPairingThatBeatsEveryOtherByTheMargin) {
  struct Case {
    const char* what;
    std::vector<Candidate> left;
    std::vector<std::string> links;
  };
  // In the first case 0-11 with 1-10 sums to 0.85 + 0.73 = 1.58, the other pairing to 0.85 + 0.65
  // = 1.50: a lead of 0.08, over the margin of 0.05.
  const Case cases[] = {
      {"two namesakes each side, one pairing fits much better",
       {{0, 10, 0.85f, 0}, {0, 11, 0.85f, 0}, {1, 10, 0.73f, 0}, {1, 11, 0.65f, 0}},
       {"0-11", "1-10"}},
      {"both pairings fit alike",
       {{0, 10, 0.85f, 0}, {0, 11, 0.85f, 0}, {1, 10, 0.8f, 0}, {1, 11, 0.8f, 0}},
       {}},
      {"a pair and its one rival by the margin", {{0, 10, 0.70f, 0}, {1, 10, 0.65f, 0}}, {"0-10"}},
      {"a pair and its one rival by less", {{0, 10, 0.70f, 0}, {1, 10, 0.66f, 0}}, {}},
      {"a pair alone under the threshold", {{0, 10, 0.59f, 0}}, {}},
      {"groups apart are settled apart",
       {{0, 10, 0.70f, 0}, {1, 10, 0.70f, 0}, {2, 12, 0.70f, 0}, {3, 12, 0.62f, 0}},
       {"2-12"}},
  };
  for (const Case& c : cases) EXPECT_EQ(chosen(c.left), c.links) << c.what;
}
}  // namespace
