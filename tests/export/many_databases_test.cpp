#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <utility>

#include "export_fixture.h"
#include "gedcom7_checker.h"

namespace {
// The sample twice over, as SAMPLE and OTHER, exported as one: SAMPLE's
// first entry of 1850 linked with OTHER's first of 1860.
class ManyDatabasesTest : public ::testing::Test, public ExportFixture {
 protected:
  ManyDatabasesTest() {
    ::mkdir(other().c_str(), 0777);
    write_census_sample(other());
  }
  std::string other() const { return file("OTHER"); }

  // The cross link, by place among the databases: SAMPLE is 0, OTHER 1.
  std::vector<PersonLink> cross_link() const {
    return {{{sample_page(sample(), 1850).header_no, 1, 0},
             {sample_page(sample(), 1860).header_no, 1, 1}}};
  }
  int export_both(ExportOptions options) {
    options.databases = {database(), other()};
    return run(with_links(std::move(options), cross_link()));
  }
};

std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Year by year, and within a year database by database in the order given.
TEST_F(ManyDatabasesTest, PagesComeByYearThenByDatabaseAsGiven) {
  ExportDatabase a, b;
  std::error_code error;
  ASSERT_TRUE(open_export_database(database(), a, error));
  ASSERT_TRUE(open_export_database(other(), b, error));
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    const ExportDatabases dbs(reversed ? std::vector<const ExportDatabase*>{&b, &a}
                                       : std::vector<const ExportDatabase*>{&a, &b},
                              {"first", "second"});
    CensusPass pass;
    const std::vector<CensusPageRef> pages = census_order(dbs, 0, pass);
    ASSERT_EQ(pages.size(), 2 * sample().pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const SamplePage& page = sample().pages[i / 2];
      EXPECT_EQ(pages[i].year->year, page.year) << i;
      EXPECT_EQ(pages[i].header_no, page.header_no) << i;
      EXPECT_EQ(pages[i].database, i % 2) << i;
    }
  }
}

// A link joins the two databases' entries; a place past the last page of
// its database names no entry of the next database, whose slots follow.
TEST_F(ManyDatabasesTest, PersonsAreNumberedAcrossTheDatabases) {
  ExportDatabase a, b;
  std::error_code error;
  ASSERT_TRUE(open_export_database(database(), a, error));
  ASSERT_TRUE(open_export_database(other(), b, error));
  const ExportDatabases dbs({&a, &b}, {"SAMPLE", "OTHER"});
  CensusPass pass;
  const std::vector<CensusPageRef> pages = census_order(dbs, 1850, pass);
  const std::uint16_t page_1850 = sample_page(sample(), 1850).header_no;
  std::vector<PersonLink> links = cross_link();
  // Past SAMPLE's last header come OTHER's scratch header and its pages.
  const auto past_the_end = static_cast<std::uint16_t>(a.header_count + 1 + page_1850);
  links.push_back({{past_the_end, 1, 0}, {page_1850, 2, 1}});
  const ExportPersons persons(dbs, pages, links);
  const std::size_t entries = sample_page(sample(), 1850).entries.size();
  EXPECT_EQ(persons.entry_number({page_1850, 1, 0}), 1u);
  EXPECT_EQ(persons.entry_number({page_1850, 1, 1}), entries + 1);
  EXPECT_EQ(persons.entry_number({past_the_end, 1, 0}), 0u);
  EXPECT_TRUE(persons.links().empty());  // 1860 is not in the export
  const ExportPersons every_year(dbs, census_order(dbs, 0, pass), links);
  ASSERT_EQ(every_year.links().size(), 1u);
  EXPECT_EQ(every_year.links()[0].earlier, every_year.entry_number({page_1850, 1, 0}));
  EXPECT_EQ(every_year.links()[0].later,
            every_year.entry_number({sample_page(sample(), 1860).header_no, 1, 1}));
}

// Each year's rows of both databases in one file, each naming its
// database; the linked entries share one person.
TEST_F(ManyDatabasesTest, CsvRowsNameTheirDatabaseAndShareTheLinkedPerson) {
  ::mkdir(file("csv").c_str(), 0777);
  ASSERT_EQ(export_both({.format = ExportOptions::Format::csv, .output = file("csv")}), 0) << err();
  const auto rows_1850 = read_csv(file("csv/census-1850.csv"));
  const auto rows_1860 = read_csv(file("csv/census-1860.csv"));
  const std::size_t entries = sample_page(sample(), 1850).entries.size();
  ASSERT_EQ(rows_1850.size(), 2 * entries + 1);
  EXPECT_EQ(rows_1850[0][0], "database");
  EXPECT_EQ(rows_1850[0][1], "header_no");
  EXPECT_EQ(rows_1850[1][0], "SAMPLE");
  EXPECT_EQ(rows_1850[entries + 1][0], "OTHER");
  const std::size_t other_1860 = sample_page(sample(), 1860).entries.size() + 1;
  ASSERT_EQ(rows_1860[other_1860][0], "OTHER");
  EXPECT_EQ(rows_1860[other_1860].back(), rows_1850[1].back());
  EXPECT_NE(rows_1860[1].back(), rows_1850[1].back());
  // Beside the rest, the same row as one database's export gives.
  EXPECT_EQ(std::vector<std::string>(rows_1850[1].begin() + 1, rows_1850[1].end() - 1),
            std::vector<std::string>(rows_1850[entries + 1].begin() + 1,
                                     rows_1850[entries + 1].end() - 1));
}

// One individual for the linked entries with a census event from each
// database, each citing its own database; every page's note its own,
// though the databases number their pages alike. The file passes the
// standard's tables.
TEST_F(ManyDatabasesTest, GedcomJoinsTheLinkedEntriesAndCitesEachDatabase) {
  ASSERT_EQ(export_both({.format = ExportOptions::Format::gedcom}), 0) << err();
  const std::string ged = out();
  const auto faults = Gedcom7Checker(GEDCOM7_TABLES).check(ged);
  EXPECT_TRUE(faults.empty()) << faults.front();
  std::vector<std::string> joined;
  for (std::size_t at = ged.find("\n0 @I"); at != std::string::npos;) {
    const std::size_t end = ged.find("\n0 ", at + 1);
    const std::string individual = ged.substr(at, end - at);
    if (count_of(individual, "\n1 CENS") > 1) joined.push_back(individual);
    at = ged.find("\n0 @I", at + 1);
  }
  ASSERT_EQ(joined.size(), 1u);
  const std::string& individual = joined[0];
  EXPECT_EQ(count_of(individual, "\n1 CENS"), 2u) << individual;
  EXPECT_NE(individual.find("Database: SAMPLE"), std::string::npos) << individual;
  EXPECT_NE(individual.find("Database: OTHER"), std::string::npos) << individual;
  const std::string page = std::to_string(sample_page(sample(), 1850).header_no);
  EXPECT_EQ(count_of(ged, "0 @N1_" + page + "@ SNOTE"), 1u);
  EXPECT_EQ(count_of(ged, "0 @N2_" + page + "@ SNOTE"), 1u);
  // The databases share their sources: the same year, state and county.
  std::size_t alone_sources = 0;
  ASSERT_EQ(run({.format = ExportOptions::Format::gedcom}), 0) << err();
  alone_sources = count_of(out(), " SOUR\n1 TITL");
  EXPECT_EQ(count_of(ged, " SOUR\n1 TITL"), alone_sources);
}

// Every table's rows name their database; a page is its database's, so
// every reference holds, and the views join each entry to its own page.
TEST_F(ManyDatabasesTest, SqliteRowsNameTheirDatabaseAndTheReferencesHold) {
  ASSERT_EQ(export_both({.format = ExportOptions::Format::sqlite, .output = file("out.db")}), 0)
      << err();
  const auto query = [&](const std::string& sql) { return sqlite_answer(file("out.db"), sql); };
  const std::string persons = std::to_string(sample().persons);
  EXPECT_EQ(query("SELECT database, count(*) FROM entries GROUP BY database ORDER BY 1"),
            "OTHER|" + persons + "\nSAMPLE|" + persons + "\n");
  EXPECT_EQ(query("PRAGMA foreign_key_check"), "");
  EXPECT_EQ(query("SELECT ea.database, pa.year, eb.database, pb.year, ea.person_id = eb.person_id "
                  "FROM links JOIN entries AS ea ON ea.entry_id = earlier_entry_id "
                  "JOIN pages AS pa USING (database, header_no) "
                  "JOIN entries AS eb ON eb.entry_id = later_entry_id "
                  "JOIN pages AS pb ON pb.database = eb.database AND pb.header_no = eb.header_no"),
            "SAMPLE|1850|OTHER|1860|1\n");
  EXPECT_EQ(query("SELECT count(*) FROM persons WHERE database = 'OTHER'"),
            query("SELECT count(*) FROM entries JOIN pages USING (database, header_no) "
                  "WHERE database = 'OTHER' AND year BETWEEN 1850 AND 1920"));
  EXPECT_EQ(query("SELECT count(DISTINCT database) FROM census_1880"), "2\n");
}

// The workbook's sheets begin each row with its database.
TEST_F(ManyDatabasesTest, XlsxRowsNameTheirDatabase) {
  ASSERT_EQ(export_both({.format = ExportOptions::Format::xlsx, .output = file("out.xlsx")}), 0)
      << err();
  const auto rows = python_rows("/usr/bin/python3",
                                "import openpyxl,sys\n"
                                "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                "h = lambda v: str(v).encode().hex()\n"
                                "for name in ('1850', 'Pages'):\n"
                                "  s = wb[name]\n"
                                "  print('|'.join(h(s.cell(r, 1).value) for r in (1, 2, "
                                "s.max_row)))\n",
                                file("out.xlsx"));
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows)
    EXPECT_EQ(row, (std::vector<std::string>{"database", "SAMPLE", "OTHER"}));
}

// What a damaged database leaves out is told of that database alone.
TEST_F(ManyDatabasesTest, DamageWarningsNameTheirDatabase) {
  std::string page(495, '\0');
  page.replace(2, 5, std::string("1890\0", 5));
  std::ofstream(other() + "/rol$head.dta", std::ios::app | std::ios::binary) << page;
  ASSERT_EQ(export_both(
                {.format = ExportOptions::Format::csv, .year = "1880", .output = file("1880.csv")}),
            0);
  EXPECT_EQ(err(),
            "rolvane: export: " + other() + ": warning: 1 page(s) of no census year left out\n");
}
}  // namespace
