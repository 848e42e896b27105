#include "schedules/population/page_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "page_fixture.h"
#include "store/person_file.h"

namespace {

// Person record numbers are 32 bits: a new entry that would need a number
// past the largest is refused rather than given a wrapped one.
TEST(PageEntries, NewEntryPastTheLastRecordNumberIsRefused) {
  TestDatabase store;
  store.db().person_count = std::numeric_limits<std::uint32_t>::max();
  HeaderRecord header{};
  PageEntries page;
  page.entries[0] = typed_person(kSchedule1850, {{'A', "SMITH"}, {'B', "John"}});
  page.entries[1] = typed_person(kSchedule1850, {{'B', "Mary"}});

  EXPECT_EQ(store_page_entries(store.db(), kSchedule1850, page, header).refused, 2);
  EXPECT_EQ(store.db().person_count, std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(header.person_slots[0], 0u);
  EXPECT_TRUE(store.person_file().empty());
}

// Only the page's own entries are written back: one the file does not
// hold, one of another page and a second slot of one record are shown but
// kept, even when the form leaves them without a name, and so are their
// slots.
TEST(PageEntries, OnlyThePagesOwnEntriesAreWrittenBack) {
  TestDatabase store;
  HeaderRecord header{};
  store.add_page_persons(header, {typed_person(kSchedule1850, {{'A', "SMITH"}, {'B', "John"}}),
                                  typed_person(kSchedule1850, {{'A', "JONES"}, {'B', "Ann"}})});
  PersonRecord other = store.person(2);
  other.header_no = 3;
  ASSERT_FALSE(write_person(store.db().person_file, 2, other));
  header.person_slots[2] = 1;
  header.person_slots[3] = 9;
  const HeaderRecord before = header;
  const std::vector<std::uint8_t> persons_before = store.person_file();

  PageEntries page = load_page_entries(store.db(), TestDatabase::kPageNo, header);
  ASSERT_EQ(page.loaded, 4u);
  EXPECT_EQ(std::vector(page.standing.begin(), page.standing.begin() + 4),
            (std::vector{EntryStanding::own, EntryStanding::foreign, EntryStanding::repeated,
                         EntryStanding::unreadable}));
  page.entries[1] = PersonRecord{};
  page.entries[2] = PersonRecord{};
  const StoreResult result = store_page_entries(store.db(), kSchedule1850, page, header);
  EXPECT_FALSE(result.error);
  EXPECT_EQ(header.person_slots, before.person_slots);
  const std::vector<std::uint8_t> persons_after = store.person_file();
  ASSERT_EQ(persons_after.size(), persons_before.size());
  EXPECT_TRUE(std::equal(persons_after.begin() + 170, persons_after.end(),
                         persons_before.begin() + 170));         // the other page's record
  EXPECT_EQ(store.person(1).soundex, std::string_view("S530"));  // the own one, rewritten
}

}  // namespace
