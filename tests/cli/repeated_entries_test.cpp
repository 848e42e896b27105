#include "cli/repeated_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/record_bytes.h"

namespace {
// The 1850 age column: five characters and a NUL from byte 48.
constexpr FieldPlace kAge{48, 6};

std::string entry(std::string_view surname, std::string_view given, std::string_view age) {
  std::string bytes = entry_bytes(2, surname, "S530", given);
  bytes.replace(kAge.offset, age.size(), age);
  return bytes;
}

using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

// The keys of `records`, with `same_hash` the indexes whose hash is made
// the first one's, as two different entries' hashes may be.
Pairs repeated(const std::vector<std::string>& records, std::vector<std::size_t> same_hash = {}) {
  std::vector<EntryKey> keys;
  for (const std::string& r : records) {
    keys.push_back(entry_key(reinterpret_cast<const std::uint8_t*>(r.data()), &kAge));
  }
  for (std::size_t i : same_hash) keys[i].hash = keys[same_hash.front()].hash;
  return repeated_entries(keys);
}

TEST(RepeatedEntries, EachEntryIsPairedWithTheNextOfTheSameBytes) {
  const std::string a = entry("SMITH", "John", "34"), b = entry("SMITH", "Mary", "34");
  EXPECT_EQ(repeated({a, b, a, a, b}), (Pairs{{0, 2}, {1, 4}, {2, 3}}));
  EXPECT_EQ(repeated({a, b}), Pairs{});
}

TEST(RepeatedEntries, SurnameGivenNamesAndAgeAllCount) {
  const std::string a = entry("SMITH", "John", "34");
  for (const std::string& other : {entry("SMYTH", "John", "34"), entry("SMITH", "Johnn", "34"),
                                   entry("SMITH", "John", "35"), entry("SMITH", "John", "34 ")}) {
    EXPECT_EQ(repeated({a, other}), Pairs{});
  }
  // The next column is no part of the age.
  std::string later = a;
  later[kAge.end()] = 'M';
  EXPECT_EQ(repeated({a, later}), (Pairs{{0, 1}}));
}

TEST(RepeatedEntries, BlankEntriesAreNoRepetition) {
  const std::string blank = entry("", "", "34");
  EXPECT_EQ(repeated({blank, blank}), Pairs{});
  const std::string given_only = entry("", "John", "");
  EXPECT_EQ(repeated({given_only, given_only}), (Pairs{{0, 1}}));
}

// Entries whose hashes meet but whose bytes differ are told apart, also
// when they come between two that are the same.
TEST(RepeatedEntries, EqualHashesOfDifferentEntriesAreNoRepetition) {
  const std::string a = entry("SMITH", "John", "34"), x = entry("JONES", "Ann", "2"),
                    y = entry("BROWN", "Eve", "7");
  EXPECT_EQ(repeated({a, x, y}, {0, 1, 2}), Pairs{});
  EXPECT_EQ(repeated({a, x, a, y, x}, {0, 1, 2, 3, 4}), (Pairs{{0, 2}, {1, 4}}));
}

// A page's 24 slots, every one the same.
TEST(RepeatedEntries, AFullPageOfOneEntry) {
  const std::vector<std::string> page(24, entry("SMITH", "John", "34"));
  Pairs expected;
  for (std::size_t i = 0; i + 1 < page.size(); ++i) expected.emplace_back(i, i + 1);
  EXPECT_EQ(repeated(page), expected);
}
}  // namespace
