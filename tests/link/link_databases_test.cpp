#include "link/link_databases.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../compare/transcription.h"
#include "../store/scratch_directory.h"
#include "link/link_entry.h"
#include "mueller_pages.h"

namespace {
class LinkDatabasesTest : public ::testing::Test {
 protected:
  // A database of the pages, named after its place among those written.
  void write(const std::vector<TranscribedPage>& pages) {
    directories_.push_back(dir_.file("DB" + std::to_string(directories_.size())));
    ::mkdir(directories_.back().c_str(), 0777);
    write_transcription(directories_.back(), pages);
  }

  // The databases read one after another, each closed before the next.
  LinkPeople one_after_another() const {
    LinkPeople people;
    for (std::size_t d = 0; d < directories_.size(); ++d) {
      ExportDatabase db;
      std::error_code error;
      EXPECT_TRUE(open_export_database(directories_[d], db, error));
      read_link_people(db, static_cast<std::uint32_t>(d), people);
    }
    return people;
  }

  ScratchDirectory dir_;
  std::vector<std::string> directories_;
};

// Each database read on its own and added after the others must come out
// as reading them in turn does: the pool's numbers, the pages and the
// households numbered on across the databases.
TEST_F(LinkDatabasesTest, TheSameAsReadingThemInTurn) {
  write({mueller_1860()});
  write({mueller_1870(), mueller_page(1870, "13", {{"Anna", "60", "F"}, {"Carl", "30", "M"}})});
  write({mueller_1880()});
  write({mueller_page(1900, "2", {{"Otto", "35", "M"}, {"Wilhelmina", "9", "F"}})});
  const LinkPeople expected = one_after_another();
  LinkPeople people;
  ASSERT_FALSE(read_link_databases(directories_, people));
  ASSERT_EQ(people.people.size(), expected.people.size());
  EXPECT_EQ(people.households, expected.households);
  EXPECT_EQ(people.names.size(), expected.names.size());
  for (NamePool::Id id = 0; id < expected.names.size(); ++id)
    EXPECT_EQ(people.text(id), expected.text(id)) << id;
  for (std::size_t k = 0; k < expected.people.size(); ++k) {
    EXPECT_EQ(link_entry(people, people.people[k]), link_entry(expected, expected.people[k])) << k;
    EXPECT_EQ(people.people[k].surname, expected.people[k].surname) << k;
    EXPECT_EQ(people.people[k].page, expected.people[k].page) << k;
  }
}

TEST_F(LinkDatabasesTest, OneThatCannotBeOpenedIsNamedAndNoneIsRead) {
  write({mueller_1860()});
  directories_.push_back(dir_.file("missing"));
  write({mueller_1880()});
  LinkPeople people;
  const std::optional<UnopenedDatabase> unopened = read_link_databases(directories_, people);
  ASSERT_TRUE(unopened);
  EXPECT_EQ(unopened->database, 1u);
  EXPECT_EQ(unopened->error, std::errc::no_such_file_or_directory);
  EXPECT_TRUE(people.people.empty());
}
}  // namespace
