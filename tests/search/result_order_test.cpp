/*
 * Checks the order of report pages and of the name index, and how an index key is cut from a
 * person record. Small databases are written through SearchDatabase, where record 1 is the scratch
 * header, so the first given page is header 2. Hand-made cases fix what compare_result_headers and
 * compare_index_entries must answer; shuffled data then holds sort_results and sort_index_entries
 * to those same comparisons. The key tests work on record bytes in memory and need no database.
 */
#include "search/result_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "search/index_order.h"
#include "search/person_index.h"
#include "search_database.h"
#include "store/person_layout.h"

namespace {

namespace hf = header_field;

// Sets the five fields these cases vary and leaves the rest of the header as RawHeader makes it,
// so two pages differ just where a case says so.
std::string page(const char* year, const char* state, const char* county, const char* page_no,
                 const char* family_no) {
  return RawHeader{}
      .field(hf::kYear, 4, year)
      .field(hf::kState, 2, state)
      .field(hf::kCounty, 20, county)
      .field(hf::kPrintedPageNo, 5, page_no)
      .field(hf::kFamilyNo, 5, family_no)
      .bytes;
}

struct OrderCase {
  const char* why;
  std::string before;
  std::string after;
};

TEST(ResultOrder, FirstDifferenceDecides) {
  // The fields after the deciding one tend to point the other way: in the year case NY, county B
  // and page 9 stand against AL, A and 1, so a comparison that passed over the year would fail.
  const OrderCase cases[] = {
      {"year", page("1850", "NY", "B", "9", "1"), page("1860", "AL", "A", "1", "1")},
      {"state", page("1850", "AL", "B", "9", "1"), page("1850", "NY", "A", "1", "1")},
      {"county", page("1850", "AL", "Adams", "9", "1"), page("1850", "AL", "Baker", "1", "1")},
      {"county letter case", page("1850", "AL", "MADISON", "9", "1"),
       page("1850", "AL", "Madison", "1", "1")},
      {"page as a number", page("1850", "AL", "A", "9", "5"), page("1850", "AL", "A", "10", "1")},
      {"page with leading spaces", page("1850", "AL", "A", "  9", "5"),
       page("1850", "AL", "A", "10", "1")},
      {"page without digits", page("1850", "AL", "A", "x", "5"), page("1850", "AL", "A", "1", "1")},
      {"family as a number", page("1850", "AL", "A", "9", "2"),
       page("1850", "AL", "A", " 9", "10")},
      {"page below zero", page("1850", "AL", "A", "-3", "5"), page("1850", "AL", "A", "0", "1")},
      {"family below zero", page("1850", "AL", "A", "9", "-1"), page("1850", "AL", "A", "9", "1")},
      {"county before a longer one it begins", page("1850", "AL", "Adam", "9", "5"),
       page("1850", "AL", "Adams", "1", "1")},
  };
  for (const OrderCase& c : cases) {
    // The pair become headers 2 and 3, after the scratch header.
    SearchDatabase data({c.before, c.after}, {});
    const RecordFile& file = data.db().header_file;
    EXPECT_LT(compare_result_headers(file, 2, 3), 0) << c.why;
    EXPECT_GT(compare_result_headers(file, 3, 2), 0) << c.why;
    // Starting from the wrong order makes a sort that moves nothing fail.
    std::vector<std::uint16_t> results{3, 2};
    sort_results(file, results);
    EXPECT_EQ(results, (std::vector<std::uint16_t>{2, 3})) << c.why;
  }
  // Read as numbers, page 9 equals 09 and family 2 equals the one with a leading space, so the
  // comparison gives 0. The sort still has to turn {3, 2} into {2, 3}: ties go by header number,
  // not by the order they came in.
  SearchDatabase same({page("1850", "AL", "A", "9", "2"), page("1850", "AL", "A", "09", " 2")}, {});
  EXPECT_EQ(compare_result_headers(same.db().header_file, 2, 3), 0);
  std::vector<std::uint16_t> ties{3, 2};
  sort_results(same.db().header_file, ties);
  EXPECT_EQ(ties, (std::vector<std::uint16_t>{2, 3}));
}

// The sorts read every key once; the order must be the one the comparisons
// of two records define, on data with many ties and near-ties.
class SortsAgreeTest : public testing::Test {
 protected:
  // A fixed seed, so that a failure comes back on the next run.
  std::mt19937 random_{7};
  std::string any(std::initializer_list<const char*> choices) {
    // The list must not be empty: size() - 1 would wrap to the largest value.
    auto it = choices.begin();
    std::advance(it, std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_));
    return *it;
  }
};

TEST_F(SortsAgreeTest, ResultSortFollowsCompareResultHeaders) {
  std::vector<std::string> headers;
  for (int i = 0; i < 300; ++i) {
    // There are 3 * 3 * 3 * 6 * 4 = 648 possible pages, few enough for 300 draws to repeat some.
    // In a sixteen-bit key 65537 would become 1 and go ahead of 9, unlike its whole value.
    headers.push_back(page(any({"1850", "1860", "1790"}).c_str(), any({"AL", "NY", "A"}).c_str(),
                           any({"Adams", "adams", "Baker"}).c_str(),
                           any({"9", "10", "  9", "x", "-3", "65537"}).c_str(),
                           any({"1", "12", "2", ""}).c_str()));
  }
  SearchDatabase data(headers, {});
  std::vector<std::uint16_t> results;
  for (std::uint16_t n = 2; n <= data.db().header_count; ++n) results.push_back(n);
  std::shuffle(results.begin(), results.end(), random_);
  sort_results(data.db().header_file, results);
  // Checking neighbours is enough for the whole list, and 0 is allowed because ties are expected.
  for (std::size_t k = 1; k < results.size(); ++k) {
    EXPECT_LE(compare_result_headers(data.db().header_file, results[k - 1], results[k]), 0);
  }
  // The order alone would also hold if the sort lost a header or wrote one twice, so the numbers
  // are checked too: they begin at 2, none repeats, and there are 300.
  std::vector<std::uint16_t> all = results;
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all.front(), 2);
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  EXPECT_EQ(all.size(), headers.size());
}

TEST_F(SortsAgreeTest, IndexSortFollowsCompareIndexEntries) {
  std::vector<std::string> persons;
  // Five surnames and four other names make 20 pairs for 300 persons, so ties are certain.
  for (int i = 0; i < 300; ++i) {
    persons.push_back(entry_bytes(2, any({"SMITH", "SMITHE", "Smith", "SMIT", ""}), "",
                                  any({"John", "John A", "Mary", ""})));
  }
  RawHeader header;
  SearchDatabase data({header.bytes}, persons);
  std::vector<IndexEntry> entries;
  for (std::uint32_t n = 1; n <= persons.size(); ++n) {
    // Person records count from 1, so record n is persons[n - 1]. The key comes from these bytes,
    // while the comparison below reads the person file by record number.
    entries.push_back(index_entry(n, reinterpret_cast<const std::uint8_t*>(persons[n - 1].data())));
  }
  std::shuffle(entries.begin(), entries.end(), random_);
  sort_index_entries(entries);
  for (std::size_t k = 1; k < entries.size(); ++k) {
    EXPECT_LE(
        compare_index_entries(data.db().person_file, entries[k - 1].record, entries[k].record), 0);
  }
}

TEST(IndexOrder, SurnameThenOtherNames) {
  SearchDatabase data({},
                      {entry_bytes(2, "SMITH", "", "Mary"), entry_bytes(2, "SMITH", "", "John"),
                       entry_bytes(2, "ADAMS", "", "Zeb"), entry_bytes(2, "SMITH", "", "John")});
  const RecordFile& file = data.db().person_file;
  // Zeb Adams precedes Mary Smith, so the surname outweighs the other names. Records 2 and 4 hold
  // the same names and give 0, as the record number plays no part here.
  EXPECT_LT(compare_index_entries(file, 3, 1), 0);
  EXPECT_GT(compare_index_entries(file, 1, 2), 0);
  EXPECT_EQ(compare_index_entries(file, 2, 4), 0);
}

// A key holds each field's text up to its first NUL and zeros after it,
// whatever bytes the record has past the NUL; a field without a NUL is
// taken whole.
TEST(IndexOrder, AnEntrysKeyIsItsNamesTextWithZerosAfter) {
  struct Case {
    const char* why;
    std::string surname_field;  // 21 bytes
    std::string other_field;    // 16 bytes
    std::string surname;
    std::string other_names;
  };
  const std::string full(21, 'W');
  // The field texts fill 21 and 16 bytes exactly, such as 5 letters, 15 spaces and a NUL. The
  // explicit lengths 6 and 2 keep the NULs inside the literals, where a plain C string would stop.
  const Case cases[] = {
      {"padded as the forms leave it", "SMITH" + std::string(15, ' ') + '\0',
       "John" + std::string(11, ' ') + '\0', "SMITH" + std::string(15, ' '),
       "John" + std::string(11, ' ')},
      {"blank", std::string(21, '\0'), std::string(16, '\0'), "", ""},
      {"bytes after the NUL", std::string("AB\0XYZ", 6) + std::string(15, 'Q'),
       std::string("M\0", 2) + std::string(14, 'R'), "AB", "M"},
      {"no NUL at all", full, std::string(16, 'G'), full, std::string(16, 'G')},
  };
  for (const Case& c : cases) {
    std::string bytes = entry_bytes(2, "", "", "");
    bytes.replace(kPersonSurname.offset, kPersonSurname.size, c.surname_field);
    bytes.replace(kPersonOtherNames.offset, kPersonOtherNames.size, c.other_field);
    const IndexEntry entry = index_entry(1, reinterpret_cast<const std::uint8_t*>(bytes.data()));
    EXPECT_EQ(entry.surname(), c.surname) << c.why;
    EXPECT_EQ(entry.other_names(), c.other_names) << c.why;
    // The other names start at byte 21 however short the surname is: AB fills bytes 0 and 1, and
    // its M still stands at byte 21.
    std::string key(entry.key.size(), '\0');
    key.replace(0, c.surname.size(), c.surname);
    key.replace(kPersonSurname.size, c.other_names.size(), c.other_names);
    EXPECT_EQ(std::string(entry.key.begin(), entry.key.end()), key) << c.why;
  }
}

// The field's end is found a word at a time: a NUL at any place within the
// field's words, after bytes whose high bit is set or that lie one above
// zero, ends it there.
TEST(IndexOrder, AKeyFieldEndsAtItsFirstNulWhereverItLies) {
  // These 25 bytes are longer than either field, so a prefix of the needed length can be cut for
  // each place of the NUL.
  const std::string before = "\x80\xFF\x01\x7F" + std::string("SMITHWORTHINGTONSMYTH");
  for (const FieldPlace field : {kPersonSurname, kPersonOtherNames}) {
    for (std::size_t nul = 0; nul < field.size; ++nul) {
      // With nul = 3 in the surname this makes three bytes, the NUL, then 17 bytes of 1. As the
      // filling is not zero, zeros found in the key after the text must have been put there by
      // index_entry.
      std::string text = before.substr(0, nul) + '\0';
      text += std::string(field.size - text.size(), '\x01');
      std::string bytes = entry_bytes(2, "", "", "");
      bytes.replace(field.offset, field.size, text);
      const IndexEntry entry = index_entry(1, reinterpret_cast<const std::uint8_t*>(bytes.data()));
      const bool surname = field.offset == kPersonSurname.offset;
      EXPECT_EQ(surname ? entry.surname() : entry.other_names(), before.substr(0, nul)) << nul;
      const std::size_t start = surname ? 0 : kPersonSurname.size;
      for (std::size_t k = nul; k < field.size; ++k) EXPECT_EQ(entry.key[start + k], 0) << nul;
    }
  }
}

TEST(ResultPositions, EachFoundHeaderKnowsItsPlace) {
  // The answer is indexed by header number, so a highest number of 6 takes seven places. Header 5
  // comes first and gets 0, which is also what headers not found get; 2 gets 1 and 4 gets 2.
  const std::vector<std::uint16_t> results{5, 2, 4};
  EXPECT_EQ(result_positions(results, 6), (std::vector<std::uint16_t>{0, 0, 1, 0, 2, 0, 0}));
}

}  // namespace
