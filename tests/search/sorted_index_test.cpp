/*
 * Checks that SortedIndex gives the same order and the same printed index however its entries are
 * split into runs. The reference is one std::sort by index_order_before over all entries; the runs
 * are handed over unsorted by name, then read back through in_order and also printed straight from
 * the index. Both index_text overloads end in write_person_index, so their texts can be compared
 * directly.
 */
#include "search/sorted_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "search/person_index.h"
#include "search_database.h"

namespace {

// Entries of 500 surnames repeating, so that equal names fall in several
// runs and their ties go by record across them.
std::vector<IndexEntry> repeating_entries(std::size_t count) {
  std::vector<IndexEntry> entries;
  for (std::size_t i = 1; i <= count; ++i) {
    // 37 and 500 share no factor, so 500 entries in a row get 500 different names, and entry i
    // shares its name with i + 500: 1 and 501 are both NAME37.
    const std::string bytes = entry_bytes(static_cast<std::uint16_t>(2 + i % 3),
                                          "NAME" + std::to_string(i * 37 % 500), "", "Given");
    entries.push_back(index_entry(static_cast<std::uint32_t>(i),
                                  reinterpret_cast<const std::uint8_t*>(bytes.data())));
  }
  return entries;
}

std::string index_text(const SortedIndex& index, std::span<const std::uint16_t> positions) {
  std::ostringstream out;
  write_person_index(out, index, positions);
  return out.str();
}

std::string index_text(std::span<const IndexEntry> entries,
                       std::span<const std::uint16_t> positions) {
  std::ostringstream out;
  write_person_index(out, entries, positions);
  return out.str();
}

// Enough entries for three runs of index pages, so that the later runs
// start each of the index's runs part way through.
TEST(SortedIndex, RunsDealtAnyWayGiveTheOneOrderAndItsIndex) {
  const std::vector<std::uint16_t> positions{0, 0, 2, 0, 1};
  // That is 21893 entries: 128 full index pages of 171 and a last one of 5.
  const std::vector<IndexEntry> all = repeating_entries(2 * 64 * 171 + 5);
  std::vector<IndexEntry> expected = all;
  std::sort(expected.begin(), expected.end(), index_order_before);
  const std::string expected_text = index_text(expected, positions);
  for (const std::size_t runs : {1u, 2u, 5u}) {
    std::vector<std::vector<IndexEntry>> dealt(runs + 1);  // the last stays empty
    // Squares deal unevenly: with 5 runs the remainders are 0, 1 and 4, so runs 2 and 3 get
    // nothing either.
    for (std::size_t i = 0; i < all.size(); ++i) dealt[i * i % runs].push_back(all[i]);
    const SortedIndex index(std::move(dealt), 2);
    const IndexEntries merged = index.in_order();
    ASSERT_EQ(merged.size(), expected.size()) << runs << " runs";
    EXPECT_TRUE(std::equal(merged.begin(), merged.end(), expected.begin(),
                           [](const IndexEntry& a, const IndexEntry& b) {
                             return a.record == b.record && a.key == b.key;
                           }))
        << runs << " runs";
    EXPECT_EQ(index_text(index, positions), expected_text) << runs << " runs";
  }
}

TEST(SortedIndex, NoEntriesInAnyRunStillMakeOnePage) {
  // The runs are there but empty, and the single position is enough because no entry has a header
  // to look up.
  const SortedIndex index(std::vector<std::vector<IndexEntry>>(3), 2);
  EXPECT_EQ(index.size(), 0u);
  EXPECT_EQ(index_text(index, std::vector<std::uint16_t>{0}), "\f");
}

}  // namespace
