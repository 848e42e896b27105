/*
 * Runs linking end to end: pages built in memory are written out as a transcription, opened as an
 * export database, read into link entries and compared across census years. The fixture carries
 * databases, entries and the household count from one read to the next, so a test can give each
 * page a database of its own or put several pages in one. Tests then check the proposed links, or
 * the entries where only the reading matters.
 */
#include "link/linker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>

#include "../compare/transcription.h"
#include "../store/scratch_directory.h"
#include "export/year_columns.h"

namespace {
struct Person {
  const char* surname;
  const char* given;
  const char* sex;
  int age;
  const char* birthplace;
  const char* relationship;
};

TranscribedEntry entry(const CensusYear& year, const Person& p) {
  TranscribedEntry e{p.surname, p.given, {}};
  // Sets a column only if the year has one of that name, so the same person can be written into
  // years that asked different questions.
  const auto put = [&](std::string_view name, const std::string& value) {
    if (const ExportColumn* c = find_column(year_columns(year), name)) e.columns[c->name] = value;
  };
  put("sex", p.sex);
  put("age", std::to_string(p.age));
  put("birthplace", p.birthplace);
  put("relationship", p.relationship);
  put("color", "W");
  return e;
}

TranscribedPage page(int year, const std::vector<Person>& people) {
  const CensusYear& y = *find_census_year(year);
  TranscribedPage p{&y, {{HeaderField::state, "IL"}, {HeaderField::county, "Adams"}}, {}};
  for (const Person& person : people) p.entries.push_back(entry(y, person));
  return p;
}

class LinkerTest : public ::testing::Test {
 protected:
  // Each page a database of its own.
  std::vector<LinkProposal> link(const std::vector<TranscribedPage>& pages) {
    for (const TranscribedPage& p : pages) read({p});
    return propose_links(entries_);
  }
  // The pages as one database, read after those read before.
  void read(const std::vector<TranscribedPage>& pages) {
    // The count before the new database is added gives each read a directory of its own: DB0, then
    // DB1.
    const std::string directory = dir_.file("DB" + std::to_string(databases_.size()));
    ::mkdir(directory.c_str(), 0777);
    write_transcription(directory, pages);
    std::error_code error;
    EXPECT_TRUE(open_export_database(directory, databases_.emplace_back(), error));
    // The database was added just above, so its index is one less than the count. Entries are
    // appended, and households numbered on from those of earlier reads.
    read_link_entries(databases_.back(), databases_.size() - 1, households_, entries_);
  }
  // "1870 SMITH John -> 1880 SMITH John"
  std::vector<std::string> described(const std::vector<LinkProposal>& links) const {
    std::vector<std::string> text;
    for (const LinkProposal& l : links) {
      const LinkEntry& a = entries_[l.earlier];
      const LinkEntry& b = entries_[l.later];
      text.push_back(std::to_string(a.year) + " " + a.surname + " " + a.given_names + " -> " +
                     std::to_string(b.year) + " " + b.surname + " " + b.given_names);
    }
    return text;
  }

  ScratchDirectory dir_;
  std::size_t households_ = 0;
  std::deque<ExportDatabase> databases_;
  std::vector<LinkEntry> entries_;
};

TEST_F(LinkerTest, AFamilyIsFoundAgainTheWifeThroughHerHousehold) {
  // The husband and son age by ten years, 40 to 50 and 8 to 18, but the wife only by nine, 35 to
  // 44. In the 1880 surname the escape ends at the L, which is no hexadecimal digit; a letter from
  // A to F there would be taken into it.
  const auto links = link({
      page(1870, {{"Mueller", "Wm", "M", 40, "Germany", ""},
                  {"Mueller", "Maggie", "F", 35, "Ireland", ""},
                  {"Mueller", "Jno", "M", 8, "Ill", ""}}),
      page(1880, {{"M\x81LLER", "William", "M", 50, "Prussia", "Head"},
                  {"M\x81LLER", "Margaret", "F", 44, "Irel", "Wife"},
                  {"M\x81LLER", "John", "M", 18, "Illinoi", "Son"}}),
  });
  EXPECT_EQ(described(links),
            (std::vector<std::string>{"1870 Mueller Wm -> 1880 M\x81LLER William",
                                      "1870 Mueller Maggie -> 1880 M\x81LLER Margaret",
                                      "1870 Mueller Jno -> 1880 M\x81LLER John"}));
  EXPECT_NE(links.front().reasons.find("of the household too"), std::string::npos);
  // 1835 by her age in 1870, 1836 by hers in 1880.
  EXPECT_NE(links[1].reasons.find(", born 1 year apart,"), std::string::npos) << links[1].reasons;
}

TEST_F(LinkerTest, NoProposalWhereTwoCandidatesAreAsGood) {
  // A man of 30 in 1870 is 40 in 1880. The candidate of 41 is one year off, too little for the
  // other to be preferred.
  const auto links = link({
      page(1870, {{"Smith", "John", "M", 30, "NY", ""}}),
      page(1880, {{"Smith", "John", "M", 40, "NY", "Head"}}),
      page(1880, {{"Smith", "John", "M", 41, "NY", "Head"}}),
  });
  // front() is evaluated only when the check fails, and then there is a link to show.
  EXPECT_TRUE(links.empty()) << described(links).front();
}

TEST_F(LinkerTest, AgesTooFarApartOrAnotherSexAreNoLink) {
  // Mary would be 30 in 1880 but is written as 45. Eli's age fits, and only the sex differs.
  const auto links = link({
      page(1870, {{"Brown", "Mary", "F", 20, "Ohio", ""}, {"Brown", "Eli", "M", 20, "Ohio", ""}}),
      page(1880,
           {{"Brown", "Mary", "F", 45, "Ohio", "Head"}, {"Brown", "Eli", "F", 30, "Ohio", ""}}),
  });
  EXPECT_TRUE(links.empty()) << described(links).front();
}
// An age at last birthday places the birth half a year before the age,
// counted from the census day of the year table: 1 June 1880, 15 April
// 1910, 1 January 1920.
TEST_F(LinkerTest, BirthYearsFollowEachYearsCensusDay) {
  link({page(1880, {{"Ames", "Otto", "M", 10, "Ohio", "Head"}}),
        page(1910, {{"Ames", "Otto", "M", 10, "Ohio", "Head"}}),
        page(1920, {{"Ames", "Otto", "M", 10, "Ohio", "Head"}})});
  ASSERT_EQ(entries_.size(), 3u);
  // 31 + 28 + 31 + 30 + 31 = 151 days come before 1 June in a year of 365, and 31 + 28 + 31 + 14 =
  // 104 before 15 April. The first birth is thus at about 1869.91.
  EXPECT_NEAR(entries_[0].birth_year, 1880 + 151.0 / 365 - 10.5, 1e-9);
  EXPECT_NEAR(entries_[1].birth_year, 1910 + 104.0 / 365 - 10.5, 1e-9);
  EXPECT_NEAR(entries_[2].birth_year, 1920 - 10.5, 1e-9);
}
}  // namespace

namespace {
// A household runs on to the next page as on the census's sheets where the
// year asked the relationship; in the years that did not, it runs on past
// a surname misspelt, and ends with the page or with another surname.
TEST_F(LinkerTest, HouseholdsAsTheYearsWroteThem) {
  // Eli, a son at the top of the second page, stays in household 1; the next Head opens household
  // 2.
  read({page(1880,
             {{"Ames", "Otto", "M", 40, "Ohio", "Head"}, {"Ames", "Ann", "F", 38, "Ohio", "Wife"}}),
        page(1880,
             {{"Ames", "Eli", "M", 10, "Ohio", "Son"}, {"Bell", "Ira", "M", 50, "Ohio", "Head"}})});
  // Clarke stays with Clark in household 3 and Dunn opens 4. The second page opens 5 although its
  // surname is Dunn again.
  read({page(1870, {{"Clark", "Otto", "M", 40, "Ohio", ""},
                    {"Clarke", "Ann", "F", 38, "Ohio", ""},
                    {"Dunn", "Eli", "M", 10, "Ohio", ""}}),
        page(1870, {{"Dunn", "Ira", "M", 50, "Ohio", ""}})});
  std::vector<std::string> households;
  for (const LinkEntry& e : entries_) {
    households.push_back(e.given_names + " " + std::to_string(e.household));
  }
  EXPECT_EQ(households, (std::vector<std::string>{"Otto 1", "Ann 1", "Eli 1", "Ira 2", "Otto 3",
                                                  "Ann 3", "Eli 4", "Ira 5"}));
}
}  // namespace
