/*
 * Marks runs of record numbers as named and checks which are named, which are named more than
 * once, and where the next unnamed one lies. The first test compares every answer with a plain
 * multiset of the same numbers; the others cover adjoining runs and two threads marking at once.
 */
#include "cli/named_records.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {
struct Stretch {
  std::uint32_t first;
  std::size_t count;
};

// Runs that start, end and lie across the edges of the words the records
// are marked in.
TEST(NamedRecords, RunsAcrossWordsMarkEachRecordAndFindThoseNamedTwice) {
  NamedRecords named(300);
  // The overlaps are at 69, 191 and 300, so just these three are named twice.
  const std::vector<Stretch> runs = {{1, 1},   {60, 10},  {69, 1}, {128, 64},
                                     {191, 2}, {250, 51}, {300, 1}};
  std::multiset<std::uint32_t> expected;
  for (const Stretch& r : runs) {
    named.name(r.first, r.count);
    for (std::uint32_t p = r.first; p < r.first + r.count; ++p) expected.insert(p);
  }
  // 0 and 301 lie outside the 300 records and must answer false.
  for (std::uint32_t p = 0; p <= 301; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(named.named(p), expected.count(p) > 0);
    EXPECT_EQ(named.named_twice(p), expected.count(p) > 1);
    if (p >= 1 && p <= 301) {
      std::uint64_t next = p;
      while (next <= 300 && expected.count(static_cast<std::uint32_t>(next)) > 0) ++next;
      EXPECT_EQ(named.next_unnamed(p), next);
    }
  }
  EXPECT_TRUE(named.any_named_twice());
}

TEST(NamedRecords, RecordsNamedOnceAreNotNamedTwice) {
  NamedRecords named(1000);
  named.name(1, 64);
  // Runs 1 to 64 and 65 to 1000 meet without overlapping.
  named.name(65, 936);
  EXPECT_FALSE(named.any_named_twice());
  EXPECT_TRUE(named.named(1000));
  EXPECT_EQ(named.next_unnamed(1), 1001u) << "none unnamed: one past the last";
}

// Two threads naming the same records: each is named twice, none lost.
TEST(NamedRecords, ThreadsNamingTheSameRecords) {
  NamedRecords named(100000);
  const auto name_all = [&] {
    for (std::uint32_t p = 1; p <= 100000; p += 24)
      named.name(p, std::min<std::uint32_t>(24, 100001 - p));
  };
  std::thread other(name_all);
  name_all();
  // Both threads must be done before the marks are read.
  other.join();
  for (std::uint32_t p = 1; p <= 100000; ++p) ASSERT_TRUE(named.named_twice(p)) << p;
}
}  // namespace
