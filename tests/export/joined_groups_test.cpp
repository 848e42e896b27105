/*
 * Checks the grouping of indexes by pairs: joined_groups gives each index below the count the
 * least index it is linked to, directly or through others. Small cases cover order, repeats and
 * bounds, and one long chain covers size.
 */
#include "export/joined_groups.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct GroupCase {
  const char* what;
  std::uint32_t count;
  std::vector<JoinedPair> pairs;
  std::vector<std::uint32_t> groups;
};

TEST(JoinedGroupsTest, PairsJoinOneToTheNextAndEachGroupIsNamedByItsLeastIndex) {
  // In the two chains, {5, 2} joins 4-5 to 1-2, so all four are named 1, while 0 and 3 stay alone.
  const GroupCase cases[] = {
      {"no pairs: each index alone", 3, {}, {0, 1, 2}},
      {"one pair", 3, {{0, 2}}, {0, 1, 0}},
      {"a pair given later first", 3, {{2, 0}}, {0, 1, 0}},
      {"a chain in no order", 5, {{3, 4}, {1, 2}, {2, 3}}, {0, 1, 1, 1, 1}},
      {"two chains joined at their far ends", 6, {{4, 5}, {1, 2}, {5, 2}}, {0, 1, 1, 3, 1, 1}},
      {"a pair twice and a pair with itself", 3, {{1, 2}, {2, 1}, {0, 0}}, {0, 1, 1}},
      {"a pair naming an index past the count joins nothing", 2, {{0, 7}, {7, 1}}, {0, 1}},
      {"none at all", 0, {{0, 1}}, {}},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(joined_groups(c.count, c.pairs), c.groups);
  }
}

// A long chain of links given from its far end stays one group named by
// its first index.
TEST(JoinedGroupsTest, ALongChainIsOneGroup) {
  constexpr std::uint32_t kCount = 100'000;
  std::vector<JoinedPair> pairs;
  // Index 0 comes only in the last pair, so the least index must still reach all the others from
  // there.
  for (std::uint32_t i = kCount - 1; i > 0; --i) pairs.emplace_back(i, i - 1);
  const std::vector<std::uint32_t> groups = joined_groups(kCount, pairs);
  EXPECT_EQ(std::count(groups.begin(), groups.end(), 0u), kCount);
}
}  // namespace
