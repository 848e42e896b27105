#include "link/page_copies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/link_entry.h"

namespace {
struct Page {
  std::size_t database;
  std::uint16_t header_no;
  const char* page;
  std::vector<const char*> given;
};

std::vector<LinkEntry> entries_on(const std::vector<Page>& pages) {
  std::vector<LinkEntry> entries;
  for (const Page& p : pages) {
    for (std::size_t k = 0; k < p.given.size(); ++k) {
      LinkEntry e;
      e.year = 1870;
      e.database = p.database;
      e.header_no = p.header_no;
      e.slot = k + 1;
      e.state = "IL";
      e.county = "Adams";
      e.page = p.page;
      e.surname = "SMITH";
      e.given_names = p.given[k];
      e.household = entries.size() + 1;
      entries.push_back(e);
    }
  }
  return entries;
}

// A page another database gave first, with the same names in the same
// order, is left out; one of the same database as the first, or with
// other names, or another citation, is kept.
TEST(PageCopies, OnlyACopyFromAnotherDatabaseIsLeftOut) {
  const std::vector<Page> pages = {
      {0, 2, "1", {"Ann", "Bob"}},  // kept: the first
      {0, 3, "1", {"Ann", "Bob"}},  // kept: the first's own database
      {1, 2, "1", {"Ann", "Bob"}},  // left out
      {1, 3, "1", {"Ann", "Cal"}},  // kept: other names
      {1, 4, "1", {"Bob", "Ann"}},  // kept: another order
      {1, 5, "", {"Dan"}},          // kept: the first without a page number
      {2, 2, "", {"Eve"}},          // kept: without a page number, other names
      {2, 3, "", {"Dan"}},          // left out
      {2, 4, "2", {"Ann", "Bob"}},  // kept: another page
  };
  LinkPeople people = link_people(entries_on(pages));
  const std::vector<std::size_t> was = drop_copied_pages(people);
  std::vector<std::string> kept;
  for (const LinkPerson& p : people.people) {
    kept.push_back(std::to_string(people.pages[p.page].database) + ":" +
                   std::to_string(people.pages[p.page].header_no) + " " +
                   std::string(people.text(p.given_names)));
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"0:2 Ann", "0:2 Bob", "0:3 Ann", "0:3 Bob", "1:3 Ann",
                                            "1:3 Cal", "1:4 Bob", "1:4 Ann", "1:5 Dan", "2:2 Eve",
                                            "2:4 Ann", "2:4 Bob"}));
  EXPECT_EQ(was, (std::vector<std::size_t>{0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 13, 14}));
}
}  // namespace
