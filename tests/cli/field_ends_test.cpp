#include "cli/field_ends.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {
// Fields that end on either side of a word's edge, in the last whole word,
// in the bytes only the record's last word reaches, and at its last byte.
constexpr FieldPlace kFields[] = {{0, 1},   {1, 7},   {8, 8},   {16, 9}, {60, 100},
                                  {160, 2}, {162, 5}, {167, 2}, {169, 1}};

template <std::size_t Size>
void expect_each_end_tested(const FieldEnds<Size>& ends, std::span<const FieldPlace> fields) {
  std::array<std::uint8_t, Size> record{};
  EXPECT_TRUE(ends.all_nul(record.data()));
  // Every byte but the fields' last ones set: they alone are tested.
  std::array<std::uint8_t, Size> filled;
  filled.fill('x');
  for (const FieldPlace& f : fields) filled[f.end() - 1] = 0;
  EXPECT_TRUE(ends.all_nul(filled.data()));
  for (const FieldPlace& f : fields) {
    SCOPED_TRACE("field ending at byte " + std::to_string(f.end() - 1));
    record[f.end() - 1] = 0x80;
    EXPECT_FALSE(ends.all_nul(record.data()));
    record[f.end() - 1] = 0;
    filled[f.end() - 1] = 1;
    EXPECT_FALSE(ends.all_nul(filled.data()));
    filled[f.end() - 1] = 0;
  }
}

TEST(FieldEnds, OnlyTheLastByteOfEachFieldIsTestedUpToTheRecordsLastByte) {
  expect_each_end_tested(FieldEnds<170>(kFields), kFields);
}

// A record whose size is a whole number of words has no bytes of its own
// for the last word.
TEST(FieldEnds, ARecordOfWholeWordsAndOneOfASingleWord) {
  constexpr FieldPlace whole[] = {{0, 8}, {8, 16}, {31, 1}};
  expect_each_end_tested(FieldEnds<32>(whole), whole);
  constexpr FieldPlace word[] = {{0, 3}, {3, 5}};
  expect_each_end_tested(FieldEnds<8>(word), word);
}

// A record is read where the caller keeps it and not a byte beyond, which
// the sanitisers would find in a record that ends its allocation.
TEST(FieldEnds, NoByteAfterTheRecordIsRead) {
  const FieldEnds<170> ends(kFields);
  std::vector<std::uint8_t> record(170, 0);
  EXPECT_TRUE(ends.all_nul(record.data()));
  record.back() = 'x';
  EXPECT_FALSE(ends.all_nul(record.data()));
}
}  // namespace
