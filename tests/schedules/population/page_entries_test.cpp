#include "schedules/population/page_entries.h"

#include <gtest/gtest.h>

#include <limits>

#include "page_fixture.h"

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

}  // namespace
