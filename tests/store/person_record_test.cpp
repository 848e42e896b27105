/*
 * Checks the byte layout of a person record in both directions. One test encodes a record whose
 * byte fields each hold their own letter and looks for those letters at the offsets in a table;
 * the other starts from raw bytes, decodes and encodes them, and expects them back except for the
 * first four.
 */
#include "store/person_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>

namespace {

struct ByteField {
  const char* name;
  std::size_t offset;
  std::size_t size;
  std::function<std::span<char>(PersonRecord&)> of;
};

// The fields lie end to end after header_no: 6 + 21 = 27, 27 + 5 = 32, 32 + 16 = 48, and 48 + 122
// = 170 ends the record.
const std::vector<ByteField>& byte_fields() {
  static const std::vector<ByteField> fields = {
      {"surname", 6, 21, [](PersonRecord& p) { return std::span<char>(p.surname); }},
      {"soundex", 27, 5, [](PersonRecord& p) { return std::span<char>(p.soundex); }},
      {"other_names", 32, 16, [](PersonRecord& p) { return std::span<char>(p.other_names); }},
      {"details", 48, 122, [](PersonRecord& p) { return std::span<char>(p.details); }},
  };
  return fields;
}

char fill_of(std::size_t field_index) {
  return static_cast<char>('a' + field_index);
}

PersonRecord distinct_person() {
  PersonRecord p{};
  p.header_no = 0xBEEF;
  for (std::size_t i = 0; i < byte_fields().size(); ++i) {
    std::span<char> field = byte_fields()[i].of(p);
    std::fill(field.begin(), field.end(), fill_of(i));
  }
  return p;
}

TEST(PersonRecord, EncodesEveryFieldAtItsOffset) {
  PersonRecord p = distinct_person();
  const PersonBytes bytes = encode_person(p);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(bytes[k], 0) << "reserved byte " << k;
  EXPECT_EQ(bytes[4], 0xEF);
  EXPECT_EQ(bytes[5], 0xBE);
  for (std::size_t i = 0; i < byte_fields().size(); ++i) {
    const ByteField& f = byte_fields()[i];
    EXPECT_EQ(f.of(p).size(), f.size) << f.name;
    for (std::size_t k = 0; k < f.size; ++k) {
      ASSERT_EQ(bytes[f.offset + k], fill_of(i)) << f.name << " byte " << k;
    }
  }
}

TEST(PersonRecord, RoundTripKeepsAllButTheReservedBytes) {
  PersonBytes bytes;
  // The first four bytes become 1, 6, 11 and 16, so zeros there after the round trip come from
  // encoding.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 5 + 1);
  PersonBytes expected = bytes;
  std::fill(expected.begin(), expected.begin() + 4, std::uint8_t{0});
  EXPECT_EQ(encode_person(decode_person(bytes)), expected);
  // Low byte first: 21 and 26 give 21 + 26 * 256 = 6677.
  EXPECT_EQ(decode_person(bytes).header_no, bytes[4] | bytes[5] << 8);
}

}  // namespace
