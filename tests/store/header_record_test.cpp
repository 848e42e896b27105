/*
 * Checks how a header record maps to its 495 bytes in the file, and the questions asked of a
 * decoded header: equality, year and number of entries. The table in text_fields gives the
 * expected place of the text fields, and distinct_header uses it to fill a record in which a
 * misplaced field or slot shows. The encoding tests compare bytes with that table, the decoding
 * tests go the other way, and the comparison tests change one thing at a time in a filled header.
 */
#include "store/header_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>

namespace {

// Every text field with the offset and size it must have in the file.
struct TextField {
  const char* name;
  std::size_t offset;
  std::size_t size;
  // Gives a view into the header passed in, so writing through the span changes that header, which
  // must outlive it.
  std::function<std::span<char>(HeaderRecord&)> of;
};

// The fields lie end to end: year takes bytes 2 to 6 and the next starts at 7, up to notes, which
// ends at 333 + 66 = 399, where the person slots begin. The order of the rows also decides the
// fill letter, as fill_of takes the row's index.
const std::vector<TextField>& text_fields() {
  static const std::vector<TextField> fields = {
      {"year", 2, 5, [](HeaderRecord& h) { return std::span<char>(h.year); }},
      {"written_page_no", 7, 6, [](HeaderRecord& h) { return std::span<char>(h.written_page_no); }},
      {"district", 13, 21, [](HeaderRecord& h) { return std::span<char>(h.district); }},
      {"county", 34, 21, [](HeaderRecord& h) { return std::span<char>(h.county); }},
      {"state", 55, 3, [](HeaderRecord& h) { return std::span<char>(h.state); }},
      {"post_office_or_city", 58, 21,
       [](HeaderRecord& h) { return std::span<char>(h.post_office_or_city); }},
      {"ward", 79, 6, [](HeaderRecord& h) { return std::span<char>(h.ward); }},
      {"institution", 85, 21, [](HeaderRecord& h) { return std::span<char>(h.institution); }},
      {"date", 106, 16, [](HeaderRecord& h) { return std::span<char>(h.date); }},
      {"supervisor_district", 122, 6,
       [](HeaderRecord& h) { return std::span<char>(h.supervisor_district); }},
      {"enumeration_district", 128, 6,
       [](HeaderRecord& h) { return std::span<char>(h.enumeration_district); }},
      {"sheet_no", 134, 6, [](HeaderRecord& h) { return std::span<char>(h.sheet_no); }},
      {"enumerator", 140, 16, [](HeaderRecord& h) { return std::span<char>(h.enumerator); }},
      {"street", 156, 21, [](HeaderRecord& h) { return std::span<char>(h.street); }},
      {"house_no", 177, 6, [](HeaderRecord& h) { return std::span<char>(h.house_no); }},
      {"dwelling_no", 183, 6, [](HeaderRecord& h) { return std::span<char>(h.dwelling_no); }},
      {"family_no", 189, 6, [](HeaderRecord& h) { return std::span<char>(h.family_no); }},
      {"printed_page_no", 195, 6,
       [](HeaderRecord& h) { return std::span<char>(h.printed_page_no); }},
      {"neighbors[0]", 201, 66, [](HeaderRecord& h) { return std::span<char>(h.neighbors[0]); }},
      {"neighbors[1]", 267, 66, [](HeaderRecord& h) { return std::span<char>(h.neighbors[1]); }},
      {"notes", 333, 66, [](HeaderRecord& h) { return std::span<char>(h.notes); }},
  };
  return fields;
}

char fill_of(std::size_t field_index) {
  return static_cast<char>('A' + field_index);
}
// The four bytes of a value differ from one another, so a wrong byte order shows, and the low byte
// tells the slot: slot 5 holds 0xA0B0C005. No value is 0, which would end the list of entries.
std::uint32_t slot_value(std::size_t slot) {
  return 0xA0B0C000u + static_cast<std::uint32_t>(slot);
}

// A header whose every field is full: field i holds its width in the
// letter 'A' + i and a NUL; slot i holds 0xA0B0C000 + i.
HeaderRecord distinct_header() {
  HeaderRecord h{};
  for (std::size_t i = 0; i < text_fields().size(); ++i) {
    std::span<char> field = text_fields()[i].of(h);
    // The fill stops one short of the end, so the last byte keeps the NUL from the zeroed record.
    std::fill(field.begin(), field.end() - 1, fill_of(i));
  }
  for (std::size_t slot = 0; slot < 24; ++slot) h.person_slots[slot] = slot_value(slot);
  return h;
}

TEST(HeaderRecord, FieldsHaveTheirWidthPlusOne) {
  HeaderRecord h{};
  for (const TextField& f : text_fields()) EXPECT_EQ(f.of(h).size(), f.size) << f.name;
}

TEST(HeaderRecord, EncodesEveryFieldAtItsOffset) {
  const HeaderBytes bytes = encode_header(distinct_header());
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 0);
  for (std::size_t i = 0; i < text_fields().size(); ++i) {
    const TextField& f = text_fields()[i];
    for (std::size_t k = 0; k + 1 < f.size; ++k) {
      ASSERT_EQ(bytes[f.offset + k], fill_of(i)) << f.name << " byte " << k;
    }
    EXPECT_EQ(bytes[f.offset + f.size - 1], 0) << f.name << " NUL";
  }
}

TEST(HeaderRecord, EncodesSlotsLittleEndianFromOffset399) {
  const HeaderBytes bytes = encode_header(distinct_header());
  for (std::size_t slot = 0; slot < 24; ++slot) {
    // Slot 23 starts at 399 + 92 = 491 and ends at byte 494, the last of the record.
    const std::size_t at = 399 + 4 * slot;
    EXPECT_EQ(bytes[at], slot) << "slot " << slot;
    EXPECT_EQ(bytes[at + 1], 0xC0);
    EXPECT_EQ(bytes[at + 2], 0xB0);
    EXPECT_EQ(bytes[at + 3], 0xA0);
  }
}

TEST(HeaderRecord, DecodeGivesBackEveryByte) {
  HeaderBytes bytes;
  // The pattern puts no NUL at the end of year (byte 6 is 45) and puts one inside neighbors[0]
  // (byte 219 is 1536, which wraps to 0). Decoding must therefore keep the bytes after a NUL and
  // must not force a final one, or the round trip would differ.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  // The pattern would give 3 and 10 here, but these two bytes are encoded as 0.
  bytes[0] = bytes[1] = 0;
  EXPECT_EQ(encode_header(decode_header(bytes)), bytes);
}

TEST(HeaderRecord, DecodeReadsFieldsAndSlots) {
  const HeaderRecord original = distinct_header();
  HeaderRecord decoded = decode_header(encode_header(original));
  for (std::size_t i = 0; i < text_fields().size(); ++i) {
    const std::span<char> field = text_fields()[i].of(decoded);
    // Building the string from data() stops at the first NUL, so this also checks that the text
    // ends exactly at the field's last byte.
    EXPECT_EQ(std::string(field.data()), std::string(field.size() - 1, fill_of(i)))
        << text_fields()[i].name;
  }
  EXPECT_EQ(decoded.person_slots, original.person_slots);
}

TEST(HeaderRecord, EmptyHeaderIsAllZeroBytes) {
  EXPECT_EQ(encode_header(empty_header()), HeaderBytes{});
}

struct EqualCase {
  const char* change;
  std::function<void(HeaderRecord&)> apply;
  bool equal;
};

// A header may differ in year, enumerator, written_page_no or street and still count as equal. The
// filled header holds capitals only, so writing 'x' is a real change in each case, and indexes
// such as district[19] and neighbors[0][64] hit the last letter before the NUL. Cutting county to
// five letters must count as a difference too.
TEST(HeaderRecord, HeadersEqualComparesTheCheckedFieldsAndSlots) {
  const std::vector<EqualCase> cases = {
      {"nothing", [](HeaderRecord&) {}, true},
      {"year", [](HeaderRecord& h) { h.year[0] = 'x'; }, true},
      {"enumerator", [](HeaderRecord& h) { h.enumerator[3] = 'x'; }, true},
      {"written_page_no", [](HeaderRecord& h) { h.written_page_no[0] = 'x'; }, true},
      {"street", [](HeaderRecord& h) { h.street[0] = 'x'; }, true},
      {"printed_page_no", [](HeaderRecord& h) { h.printed_page_no[4] = 'x'; }, false},
      {"district", [](HeaderRecord& h) { h.district[19] = 'x'; }, false},
      {"county", [](HeaderRecord& h) { h.county[0] = 'x'; }, false},
      {"state", [](HeaderRecord& h) { h.state[1] = 'x'; }, false},
      {"date", [](HeaderRecord& h) { h.date[0] = 'x'; }, false},
      {"neighbors[0]", [](HeaderRecord& h) { h.neighbors[0][64] = 'x'; }, false},
      {"neighbors[1]", [](HeaderRecord& h) { h.neighbors[1][0] = 'x'; }, false},
      {"notes", [](HeaderRecord& h) { h.notes[0] = 'x'; }, false},
      {"family_no", [](HeaderRecord& h) { h.family_no[0] = 'x'; }, false},
      {"shorter text", [](HeaderRecord& h) { h.county[5] = '\0'; }, false},
      {"slot 0", [](HeaderRecord& h) { h.person_slots[0] = 0; }, false},
      {"slot 23", [](HeaderRecord& h) { ++h.person_slots[23]; }, false},
  };
  for (const EqualCase& c : cases) {
    HeaderRecord changed = distinct_header();
    c.apply(changed);
    EXPECT_EQ(headers_equal(distinct_header(), changed), c.equal) << c.change;
    // The answer must not depend on which header comes first.
    EXPECT_EQ(headers_equal(changed, distinct_header()), c.equal) << c.change;
  }
}

TEST(HeaderRecord, TextAfterTheNulTakesNoPart) {
  HeaderRecord a{};
  HeaderRecord b{};
  std::strcpy(a.notes, "ab");
  // memcpy is needed to get bytes past the NUL into the field; strcpy would stop after "ab" and
  // leave both records the same.
  std::memcpy(b.notes, "ab\0xyz", 6);
  EXPECT_TRUE(headers_equal(a, b));
}

TEST(HeaderRecord, HeaderYearReadsTheYearField) {
  // Four digits and their NUL just fill the five bytes of year. Empty text and text that is no
  // number both read as 0.
  const std::vector<std::pair<const char*, int>> cases = {
      {"1790", 1790}, {"1920", 1920}, {"", 0}, {"abcd", 0}, {"1890", 1890}};
  for (const auto& [text, year] : cases) {
    HeaderRecord h{};
    std::strcpy(h.year, text);
    EXPECT_EQ(header_year(h), year) << '"' << text << '"';
  }
}

TEST(HeaderRecord, EntriesEndAtTheFirstEmptySlot) {
  struct Case {
    const char* name;
    std::function<void(HeaderRecord&)> slots;
    std::size_t entries;
  };
  // Slots after the first empty one are not counted even when filled: with slot 3 empty, slots 0
  // to 2 count and slots 4 to 23 do not.
  const std::vector<Case> cases = {
      {"all 24 filled", [](HeaderRecord&) {}, 24},
      {"slot 0 empty", [](HeaderRecord& h) { h.person_slots[0] = 0; }, 0},
      {"slot 3 empty", [](HeaderRecord& h) { h.person_slots[3] = 0; }, 3},
      {"last empty", [](HeaderRecord& h) { h.person_slots[23] = 0; }, 23},
  };
  for (const Case& c : cases) {
    HeaderRecord h = distinct_header();
    c.slots(h);
    EXPECT_EQ(entry_count(h), c.entries) << c.name;
  }
  EXPECT_EQ(entry_count(empty_header()), 0u);
}

}  // namespace
