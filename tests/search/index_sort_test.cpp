#include "search/index_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "store/person_layout.h"
#include "support/record_bytes.h"

namespace {

using Identity = std::tuple<std::uint32_t, std::uint16_t, std::uint8_t>;

std::vector<Identity> identities(const std::vector<IndexEntry>& entries) {
  std::vector<Identity> all;
  for (const IndexEntry& e : entries) all.emplace_back(e.record, e.header_no, e.slot);
  return all;
}

// The names of a crowded, damaged census: thousands of one name, names
// that part only past the eighth or sixteenth byte of the key, letters
// above 127, blank surnames, a surname of the field's whole width with no
// NUL after it, and whatever a damaged record holds.
class IndexSortTest : public testing::Test {
 protected:
  std::mt19937 random_{20};

  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  std::string any_surname() {
    static const char* const kSurnames[] = {"SMITH",
                                            "SMITHE",
                                            "SMIT",
                                            "Smith",
                                            "",
                                            " ",
                                            "M\x81LLER",
                                            "M\xFCLLER",
                                            "MULLER",
                                            "WORTHINGTONSMYTHE",
                                            "WORTHINGTONSMYTHES",
                                            "WORTHINGTONSMYTHESON",
                                            "A",
                                            "\xFF"};
    if (pick(50) == 0) {
      std::string damaged(20, ' ');
      for (char& c : damaged) c = static_cast<char>(1 + pick(255));
      return damaged;
    }
    return kSurnames[pick(std::size(kSurnames))];
  }

  std::string any_other_names() {
    static const char* const kOthers[] = {"John",     "John A",         "Mary",
                                          "",         "Bartholomew Q",  "Bartholomew R",
                                          "\x82mile", "Elizabeth Anne", "Elizabeth Ann"};
    return kOthers[pick(std::size(kOthers))];
  }

  // One person record for each of `records` records; the entries name
  // them from any page and slot, so that one record is often named on
  // several pages, as a damaged database can have it.
  std::vector<IndexEntry> crowded_entries(std::size_t count, std::size_t records) {
    std::vector<std::string> persons;
    for (std::size_t n = 0; n < records; ++n) {
      std::string bytes = entry_bytes(2, any_surname(), "", any_other_names());
      if (pick(40) == 0) bytes.replace(kPersonSurname.offset, kPersonSurname.size, 21, 'Z');
      persons.push_back(bytes);
    }
    std::vector<IndexEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t n = pick(records);
      IndexEntry entry = index_entry(static_cast<std::uint32_t>(n + 1),
                                     reinterpret_cast<const std::uint8_t*>(persons[n].data()));
      entry.header_no = static_cast<std::uint16_t>(2 + pick(300));
      entry.slot = static_cast<std::uint8_t>(pick(24));
      entries.push_back(entry);
    }
    return entries;
  }
};

TEST_F(IndexSortTest, SortsAsComparingWholeEntries) {
  // Sizes about the short run that is sorted by comparison, and large ones.
  for (const std::size_t count : {0u, 1u, 2u, 31u, 32u, 33u, 500u, 20000u}) {
    std::vector<IndexEntry> entries = crowded_entries(count, std::max<std::size_t>(count / 8, 1));
    std::vector<IndexEntry> compared = entries;
    std::sort(compared.begin(), compared.end(), index_order_before);
    sort_index_entries(entries);
    EXPECT_EQ(identities(entries), identities(compared)) << count << " entries";
  }
}

// Sorting bucket by bucket gives the whole order only if the buckets are in
// index order themselves.
TEST_F(IndexSortTest, BucketsFollowIndexOrder) {
  std::vector<IndexEntry> entries = crowded_entries(5000, 2000);
  std::sort(entries.begin(), entries.end(), index_order_before);
  for (std::size_t k = 1; k < entries.size(); ++k) {
    EXPECT_LE(index_bucket(entries[k - 1]), index_bucket(entries[k])) << k;
  }
}

}  // namespace
