#include "search/person_index.h"

#include <gtest/gtest.h>

#include <sstream>

#include "search_database.h"

namespace {

// Entry i (from 1) is NAME<i> of header 2 + i % 3; the found headers 2, 3
// and 4 are report pages 3, 1 and 2.
const std::vector<std::uint16_t> kPositions{0, 0, 2, 0, 1};

std::string surname(std::size_t i) {
  return "NAME" + std::to_string(i);
}

std::vector<IndexEntry> numbered_entries(std::size_t count) {
  std::vector<IndexEntry> entries;
  for (std::size_t i = 1; i <= count; ++i) {
    const std::string bytes =
        entry_bytes(static_cast<std::uint16_t>(2 + i % 3), surname(i), "", "Given");
    entries.push_back(index_entry(static_cast<std::uint32_t>(i),
                                  reinterpret_cast<const std::uint8_t*>(bytes.data())));
  }
  return entries;
}

// What one entry takes in a line: 15 + 1 + 10 + 1 + 4 columns.
std::string shown(std::size_t i) {
  std::string name = surname(i);
  name.resize(15, ' ');
  const int pages[] = {3, 1, 2};
  return name + " Given      " + "   " + std::to_string(pages[(2 + i % 3) - 2]);
}

std::string line(std::initializer_list<std::size_t> entries) {
  std::string text;
  for (std::size_t i : entries) text += (text.empty() ? "" : std::string(17, ' ')) + shown(i);
  return text + "\r\n";
}

std::string index_of(std::size_t count) {
  std::ostringstream out;
  write_person_index(out, numbered_entries(count), kPositions);
  return out.str();
}

// A full page of 171 entries from `first` on: three columns of 57.
std::string full_page(std::size_t first) {
  std::string text;
  for (std::size_t i = 0; i < 57; ++i) text += line({first + i, first + 57 + i, first + 114 + i});
  return text + "\f";
}

TEST(PersonIndex, NoEntriesGiveOneFormFeed) {
  EXPECT_EQ(index_of(0), "\f");
}

TEST(PersonIndex, OneEntry) {
  EXPECT_EQ(index_of(1), line({1}) + "\f");
}

TEST(PersonIndex, FourEntriesFillColumnsOfTwoOneAndOne) {
  EXPECT_EQ(index_of(4), line({1, 3, 4}) + line({2}) + "\f");
}

TEST(PersonIndex, FiveEntriesFillColumnsOfTwoTwoAndOne) {
  EXPECT_EQ(index_of(5), line({1, 3, 5}) + line({2, 4}) + "\f");
}

TEST(PersonIndex, AFullPageEndsWithItsFormFeedOnly) {
  EXPECT_EQ(index_of(171), full_page(1));
}

TEST(PersonIndex, OneMoreEntryStartsAPage) {
  EXPECT_EQ(index_of(172), full_page(1) + line({172}) + "\f");
  EXPECT_EQ(index_of(342), full_page(1) + full_page(172));
}

// More pages than one worker lays out at a time: they follow in order.
TEST(PersonIndex, ManyPagesFollowInOrder) {
  std::string expected;
  for (std::size_t page = 0; page < 40; ++page) expected += full_page(1 + page * 171);
  EXPECT_EQ(index_of(40 * 171 + 1), expected + line({40 * 171 + 1}) + "\f");
}

TEST(PersonIndex, LongFieldsAreCutAndHeadersOutsideTheDatabaseShowZero) {
  const std::string bytes = entry_bytes(9, "WORTHINGTONSMYTHE", "", "Bartholomew Jo");
  const std::vector<IndexEntry> entries{
      index_entry(1, reinterpret_cast<const std::uint8_t*>(bytes.data()))};
  std::ostringstream out;
  write_person_index(out, entries, kPositions);
  EXPECT_EQ(out.str(), "WORTHINGTONSMYT Bartholome    0\r\n\f");
}

TEST(PersonIndex, CollectsTheEntriesOfTheFoundPagesInResultOrder) {
  SearchDatabase data({RawHeader{}.slot(0, 1).slot(1, 2).bytes, RawHeader{}.bytes,
                       RawHeader{}.slot(0, 3).slot(1, 0).slot(2, 4).bytes},
                      {entry_bytes(2, "A", "", ""), entry_bytes(2, "B", "", ""),
                       entry_bytes(4, "C", "", ""), entry_bytes(4, "D", "", "")});
  const std::vector<std::uint16_t> results{4, 3, 2};
  std::vector<std::uint32_t> records;
  for (const IndexEntry& e : collect_index_entries(data.db(), results)) records.push_back(e.record);
  EXPECT_EQ(records, (std::vector<std::uint32_t>{3, 1, 2}));
}

// A damaged header_no (0, or the number of another page) does not move an
// entry in the index: it is shown on the report page of the page it was
// found on. A slot past the end of the person file (4) lists nothing.
TEST(PersonIndex, AnEntryShowsThePageItWasFoundOnWhateverItsHeaderNoSays) {
  SearchDatabase data(
      {RawHeader{}.slot(0, 1).slot(1, 2).slot(2, 4).bytes, RawHeader{}.slot(0, 3).bytes},
      {entry_bytes(0, "A", "", ""), entry_bytes(3, "B", "", ""), entry_bytes(2, "C", "", "")});
  const std::vector<std::uint16_t> results{3, 2};
  const std::vector<std::uint16_t> positions{0, 0, 1, 0};
  std::vector<IndexEntry> entries = collect_index_entries(data.db(), results);
  sort_index_entries(entries);
  std::ostringstream out;
  write_person_index(out, entries, positions);
  EXPECT_EQ(out.str(), std::string("A") + std::string(14, ' ') + std::string(11, ' ') + "    2" +
                           std::string(17, ' ') + "B" + std::string(25, ' ') + "    2" +
                           std::string(17, ' ') + "C" + std::string(25, ' ') + "    1\r\n\f");
}

// Forty headers of one to three entries, the surnames repeating so that
// runs of equal names cross the parts of the sort.
SearchDatabase many_entries() {
  const char* names[] = {"SMITH", "BROWN", "SMITH", "ADAMS", "BROWN", "SMITH", "YOUNG"};
  std::vector<std::string> headers;
  std::vector<std::string> persons;
  for (std::uint16_t h = 2; h < 42; ++h) {
    RawHeader header;
    for (int slot = 0; slot <= h % 3; ++slot) {
      persons.push_back(entry_bytes(h, names[persons.size() % 7], "", slot == 1 ? "Ann" : "John"));
      header.slot(slot, static_cast<std::uint32_t>(persons.size()));
    }
    headers.push_back(header.bytes);
  }
  return SearchDatabase(headers, persons);
}

std::vector<std::uint32_t> records_of(std::span<const IndexEntry> entries) {
  std::vector<std::uint32_t> records;
  for (const IndexEntry& e : entries) records.push_back(e.record);
  return records;
}

TEST(SortedIndexEntries, AnyNumberOfPartsGivesTheOneOrder) {
  SearchDatabase data = many_entries();
  std::vector<std::uint16_t> results;
  for (std::uint16_t h = 41; h >= 2; h -= 2) results.push_back(h);
  for (std::uint16_t h = 2; h < 42; h += 2) results.push_back(h);
  std::vector<IndexEntry> expected = collect_index_entries(data.db(), results);
  sort_index_entries(expected);
  for (const std::size_t parts : {1u, 2u, 3u, 4u, 7u, 40u, 1000u}) {
    EXPECT_EQ(records_of(sorted_index_entries(data.db(), results, parts)), records_of(expected))
        << parts << " parts";
  }
  EXPECT_TRUE(sorted_index_entries(data.db(), {}, 4).empty());
}

// One page repeated five times, as damage leaves it, whose two entries
// have one name: every entry is on five pages, and the ties go by record,
// page and slot however many threads sort them.
TEST(SortedIndexEntries, TiesOfARepeatedPageGoByRecordPageAndSlot) {
  const std::string page = RawHeader{}.slot(0, 1).slot(1, 2).slot(2, 1).bytes;
  SearchDatabase data({page, page, page, page, page},
                      {entry_bytes(2, "SMITH", "", "John"), entry_bytes(2, "SMITH", "", "John")});
  const std::vector<std::uint16_t> results{6, 2, 5, 3, 4};
  std::vector<std::string> expected;
  for (std::uint32_t record : {1, 2}) {
    for (std::uint16_t h = 2; h <= 6; ++h) {
      for (int slot : record == 1 ? std::vector<int>{0, 2} : std::vector<int>{1}) {
        expected.push_back(std::to_string(record) + "/" + std::to_string(h) + "/" +
                           std::to_string(slot));
      }
    }
  }
  for (const std::size_t parts : {1u, 2u, 3u, 4u, 5u}) {
    std::vector<std::string> placed;
    for (const IndexEntry& e : sorted_index_entries(data.db(), results, parts)) {
      placed.push_back(std::to_string(e.record) + "/" + std::to_string(e.header_no) + "/" +
                       std::to_string(e.slot));
    }
    EXPECT_EQ(placed, expected) << parts << " parts";
  }
}

}  // namespace
