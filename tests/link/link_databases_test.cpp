#include "link/link_databases.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "../compare/transcription.h"
#include "../store/scratch_directory.h"
#include "export/year_columns.h"
#include "link/link_entry.h"
#include "mueller_pages.h"
#include "store/database_file.h"
#include "store/header_layout.h"
#include "support/one_processor.h"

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

// `pages` pages of `year`, five entries each, named apart; where the year
// asks the relationship, each family runs over three pages, its head on
// the first.
Transcription families(int year, int pages) {
  const CensusYear& y = *find_census_year(year);
  const ExportColumn* relationship = find_column(year_columns(y), "relationship");
  Transcription t;
  for (int p = 0; p < pages; ++p) {
    TranscribedPage page{&y,
                         {{HeaderField::state, "IL"},
                          {HeaderField::county, "Adams"},
                          {HeaderField::printed_page_no, std::to_string(p + 1)}},
                         {}};
    for (int e = 0; e < 5; ++e) {
      TranscribedEntry entry{"FAMILY" + std::to_string(p / 3), "G" + std::to_string(p * 5 + e), {}};
      if (relationship) entry.columns[relationship->name] = p % 3 == 0 && e == 0 ? "Head" : "Son";
      page.entries.push_back(entry);
    }
    t.push_back(page);
  }
  return t;
}

LinkPeople read_all(const std::vector<std::string>& directories) {
  LinkPeople people;
  EXPECT_FALSE(read_link_databases(directories, people));
  return people;
}

// The pages are read in runs side by side, as many as there are
// processors: the texts' numbers, the pages and the households (which run
// on from one run into the next) must not depend on how many.
TEST_F(LinkDatabasesTest, RunsReadSideBySideGiveWhatOneReaderGives) {
  write(families(1880, 300));
  write(families(1870, 200));
  const LinkPeople shared = read_all(directories_);
  LinkPeople alone;
  on_one_processor([&] { alone = read_all(directories_); });
  ASSERT_EQ(shared.people.size(), 2500u);
  // A family of 1880 is one household over its three pages; a page of
  // 1870, which asked no relationship, holds one of its own.
  EXPECT_EQ(shared.households, 100u + 200u);
  ASSERT_EQ(shared.names.size(), alone.names.size());
  for (NamePool::Id id = 0; id < alone.names.size(); ++id)
    ASSERT_EQ(shared.text(id), alone.text(id)) << id;
  ASSERT_EQ(shared.people.size(), alone.people.size());
  for (std::size_t k = 0; k < alone.people.size(); ++k) {
    ASSERT_EQ(link_entry(shared, shared.people[k]), link_entry(alone, alone.people[k])) << k;
    ASSERT_EQ(shared.people[k].surname, alone.people[k].surname) << k;
  }
}

// Bytes of the header file of `directory`, written over in place.
void damage_header(const std::string& directory, std::uint32_t record, std::size_t offset,
                   const std::string& bytes) {
  std::fstream file(header_file_path(directory), std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>((record - 1) * kHeaderRecordSize + offset));
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(file.good());
}

// A slot naming a record past the end of the person file is left out and
// the page's other entries read; a page whose year names no census holds
// none that can be read.
TEST_F(LinkDatabasesTest, ADamagedPageGivesTheEntriesThatCanBeFound) {
  write(families(1880, 3));
  damage_header(directories_[0], 3, person_slot_offset(1), std::string("\xff\xff\x00\x00", 4));
  damage_header(directories_[0], 4, 2, "1234 ");
  const LinkPeople people = read_all(directories_);
  std::vector<std::string> read;
  for (const LinkPerson& p : people.people)
    read.push_back(std::string(people.text(p.given_names)) + "/" + std::to_string(p.slot));
  EXPECT_EQ(read, (std::vector<std::string>{"G0/1", "G1/2", "G2/3", "G3/4", "G4/5", "G5/1", "G7/3",
                                            "G8/4", "G9/5"}));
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
