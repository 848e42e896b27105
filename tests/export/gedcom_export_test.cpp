#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "census_header.h"
#include "export_fixture.h"
#include "gedcom7_checker.h"
#include "support/one_processor.h"

namespace {
class GedcomExportTest : public ::testing::Test, public ExportFixture {
 protected:
  std::string export_gedcom(const std::string& version) {
    const std::string path = file("out-" + version + ".ged");
    EXPECT_EQ(
        run({.format = ExportOptions::Format::gedcom, .output = path, .gedcom_version = version}),
        0)
        << err();
    return path;
  }

  // Imports a 5.5.1 file into a new Gramps tree and runs `script` (Python,
  // given `root`, the tree's XML, and `tag`, its namespace) on what Gramps
  // made of it. Answers Gramps' log and what the script printed.
  std::pair<std::string, std::string> gramps_read(const std::string& ged,
                                                  const std::string& script) {
    const std::string home = file("home");
    ::mkdir(home.c_str(), 0777);
    const std::string gramps_file = file("out.gramps");
    std::remove(gramps_file.c_str());
    const std::string log = command_output("HOME='" + home + "' gramps -y -i '" + ged + "' -e '" +
                                           gramps_file + "' 2>&1");
    const std::string program = file("read.py");
    std::ofstream(program) << "import sys, xml.etree.ElementTree as ET\n"
                              "root = ET.parse(sys.stdin).getroot()\n"
                              "tag = root.tag.split('}')[0] + '}'\n"
                           << script;
    return {log, command_output("gzip -dc '" + gramps_file + "' | python3 '" + program + "'")};
  }
};

bool has_gramps() {
  return !command_output("command -v gramps").empty();
}

// Gramps, where it is installed, imports the 5.5.1 file without a fault and
// keeps each person's census event with its age and its citation's page.
TEST_F(GedcomExportTest, GrampsImportsVersion551) {
  if (!has_gramps()) GTEST_SKIP() << "gramps is not installed";
  const auto [log, people] = gramps_read(export_gedcom("5.5.1"), R"(
events = {e.get('handle'): e for e in root.iter(tag + 'event')}
citations = {c.get('handle'): c for c in root.iter(tag + 'citation')}
for p in root.iter(tag + 'person'):
    name = p.find(tag + 'name/' + tag + 'surname').text
    for ref in p.findall(tag + 'eventref'):
        e = events[ref.get('hlink')]
        if e.find(tag + 'type').text != 'Census':
            continue
        ages = [a.get('value') for a in ref.iter(tag + 'attribute') if a.get('type') == 'Age']
        pages = [citations[c.get('hlink')].find(tag + 'page').text
                 for c in e.findall(tag + 'citationref')]
        print(repr(name), ages[0] if ages else '-', pages[0] if pages else '-')
)");
  EXPECT_NE(log.find("No errors detected"), std::string::npos) << log;
  int lines = 0;
  for (char c : people) lines += c == '\n';
  std::size_t persons = 0;
  for (const SamplePage& page : sample().pages) persons += page.entries.size();
  EXPECT_EQ(lines, static_cast<int>(persons)) << people;
  EXPECT_NE(people.find("'MÜLLER' 45y Supervisor's District: 56, ED: 57, Page: 52"),
            std::string::npos)
      << people;
  EXPECT_NE(people.find("'PEÑA' 3m "), std::string::npos) << people;
}

// Two databases exported as one, SAMPLE's first entry of 1850 linked with
// OTHER's of 1860: Gramps makes one person of them with a census event
// from each, each citing its own database.
TEST_F(GedcomExportTest, GrampsImportsALinkAcrossDatabasesAsOnePerson) {
  if (!has_gramps()) GTEST_SKIP() << "gramps is not installed";
  const std::string other = file("OTHER");
  ::mkdir(other.c_str(), 0777);
  write_census_sample(other);
  const std::string ged = file("both.ged");
  const std::vector<PersonLink> link = {{{sample_page(sample(), 1850).header_no, 1, 0},
                                         {sample_page(sample(), 1860).header_no, 1, 1}}};
  ASSERT_EQ(run(with_links({.format = ExportOptions::Format::gedcom,
                            .databases = {database(), other},
                            .output = ged,
                            .gedcom_version = "5.5.1"},
                           link)),
            0)
      << err();
  const auto [log, censuses] = gramps_read(ged, R"(
events = {e.get('handle'): e for e in root.iter(tag + 'event')}
citations = {c.get('handle'): c for c in root.iter(tag + 'citation')}
for p in root.iter(tag + 'person'):
    cens = [events[r.get('hlink')] for r in p.findall(tag + 'eventref')]
    cens = [e for e in cens if e.find(tag + 'type').text == 'Census']
    if len(cens) > 1:
        for e in cens:
            page = citations[e.find(tag + 'citationref').get('hlink')].find(tag + 'page').text
            print(e.find(tag + 'dateval').get('val')[:4], page[page.rfind('Database'):])
)");
  EXPECT_NE(log.find("No errors detected"), std::string::npos) << log;
  EXPECT_EQ(censuses, "1850 Database: SAMPLE\n1860 Database: OTHER\n");
}

// Gramps 5.1 reads no 7.0 and says so, but what it imports of a 7.0 file
// keeps its letters: the byte-order mark tells it the file is UTF-8.
TEST_F(GedcomExportTest, GrampsReadsTheLettersOfVersion70) {
  if (!has_gramps()) GTEST_SKIP() << "gramps is not installed";
  const auto [log, surnames] = gramps_read(export_gedcom("7.0"), R"(
for p in root.iter(tag + 'person'):
    print(p.find(tag + 'name/' + tag + 'surname').text)
)");
  EXPECT_NE(surnames.find("MÜLLER\n"), std::string::npos) << surnames;
  EXPECT_NE(surnames.find("PEÑA\n"), std::string::npos) << surnames;
}

// Gramps splits each place by the header's form into a hierarchy that
// keeps every level, the ward and the city among them, also where the
// district is blank; the institution and the street are the place's
// address.
TEST_F(GedcomExportTest, GrampsBuildsEveryPlaceLevel) {
  if (!has_gramps()) GTEST_SKIP() << "gramps is not installed";
  const std::string brooklyn = file("BROOKLYN");
  ::mkdir(brooklyn.c_str(), 0777);
  write_brooklyn(brooklyn);
  const std::string ged = file("brooklyn.ged");
  ASSERT_EQ(run({.format = ExportOptions::Format::gedcom,
                 .databases = {brooklyn},
                 .output = ged,
                 .gedcom_version = "5.5.1"}),
            0)
      << err();
  const auto [log, places] = gramps_read(ged, R"(
events = {e.get('handle'): e for e in root.iter(tag + 'event')}
places = {p.get('handle'): p for p in root.iter(tag + 'placeobj')}
for p in root.iter(tag + 'person'):
    name = p.find(tag + 'name/' + tag + 'surname').text
    for ref in p.findall(tag + 'eventref'):
        place = places[events[ref.get('hlink')].find(tag + 'place').get('hlink')]
        address = place.find(tag + 'location')
        chain = []
        while place is not None:
            chain.append(place.find(tag + 'pname').get('value') + ' (' + place.get('type') + ')')
            up = place.find(tag + 'placeref')
            place = places[up.get('hlink')] if up is not None else None
        print(name, ' < '.join(chain), '@', address.get('street'), '/', address.get('locality'))
)");
  EXPECT_NE(log.find("No errors detected"), std::string::npos) << log;
  EXPECT_EQ(places,
            "MULLER Ward 23 (Street) < Brooklyn Borough (Locality) < New York City (City) < "
            "Kings (County) < New York (State) < USA (Country) @ St Johns Home / 1061 Herkimer St\n"
            "MULLER Ward 23 (Street) < Brooklyn Borough (Locality) < New York City (City) < "
            "Kings (County) < New York (State) < USA (Country) @ St Johns Home / 1061 Herkimer St\n"
            "KRAUS Ward 23 (Street) < New York City (City) < Kings (County) < New York (State) < "
            "USA (Country) @ St Johns Home / 1061 Herkimer St\n");
}

TEST_F(GedcomExportTest, APersonHasItsOwnCensusEventCitingItsSource) {
  const std::string text = read_text(export_gedcom("7.0"));
  EXPECT_TRUE(
      text.starts_with("\xEF\xBB\xBF"
                       "0 HEAD\n1 GEDC\n2 VERS 7.0\n1 SOUR ROLVANE\n2 NAME ROLVANE\n"
                       "1 PLAC\n2 FORM Subdivision, Locality, City, County, State, Country\n"))
      << text.substr(0, 80);
  EXPECT_NE(text.find("1 TITL 1880 U.S. census, population schedule, Sangamon County, Illinois\n"),
            std::string::npos);
  EXPECT_NE(text.find("1 NAME \"Jack\" said @ho /MÜLLER/\n1 SEX M\n1 CENS\n2 DATE 7 JUN 1880\n"
                      "2 PLAC , Capital \"East\", , Sangamon, Illinois, USA\n"
                      "2 ADDR 45 Main\n3 ADR1 45 Main\n"
                      "2 AGE 45y\n2 SNOTE @N11@\n2 SOUR @S10@\n3 PAGE Supervisor's District: 56, "
                      "ED: 57, Page: 52, Written Page: 52, Dwelling: 48, Family: 46\n"
                      "3 EVEN CENS\n4 ROLE OTHER\n5 PHRASE Head\n3 DATA\n"
                      "4 TEXT Lastname: MÜLLER; Firstname: \"Jack\" said @ho; "),
            std::string::npos);
  EXPECT_NE(text.find("\n1 CONT Neighbors: Brown; Peña\n"), std::string::npos);
  // 1920 names a ward, a city and an institution.
  EXPECT_NE(
      text.find("2 DATE 7 JUN 1920\n2 PLAC Ward 81, Capital \"East\", 96, Sangamon, Illinois, "
                "USA\n2 ADDR 88\n3 CONT 85 Main\n3 ADR1 88\n3 ADR2 85 Main\n"),
      std::string::npos);
  EXPECT_NE(text.find("4 ROLE WIFE\n5 PHRASE Wife\n"), std::string::npos);
  EXPECT_NE(text.find("4 ROLE CHIL\n5 PHRASE Son\n"), std::string::npos);
  // 3/12 is three months; "abt 5" is no GEDCOM age.
  EXPECT_NE(text.find("2 AGE 3m\n"), std::string::npos);
  EXPECT_EQ(text.find("abt 5\n"), std::string::npos);
  // A date that reads as none takes the census day.
  EXPECT_NE(text.find("2 DATE 2 AUG 1790\n"), std::string::npos);
  EXPECT_NE(text.find("2 NOTE Males 16 & Upwards: 1\n3 CONT Males Under 16: 2\n"),
            std::string::npos);
  EXPECT_EQ(text.find("CHAR"), std::string::npos);
  EXPECT_EQ(text.find("FAM"), std::string::npos);
  EXPECT_TRUE(text.ends_with("0 TRLR\n"));
}

TEST_F(GedcomExportTest, Version551HasItsHeaderAndShortLines) {
  const std::string text = read_text(export_gedcom("5.5.1"));
  EXPECT_TRUE(text.starts_with("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"));
  EXPECT_NE(text.find("1 CHAR UTF-8\n1 SUBM @U1@\n0 @U1@ SUBM\n"), std::string::npos);
  EXPECT_NE(text.find("1 PLAC\n2 FORM Subdivision, Locality, City, County, State, Country\n"),
            std::string::npos);
  EXPECT_NE(text.find("4 ROLE (Head)\n"), std::string::npos);
  EXPECT_NE(text.find("4 ROLE WIFE\n"), std::string::npos);
  EXPECT_NE(text.find("0 @N11@ NOTE "), std::string::npos);
  EXPECT_NE(text.find("\n1 CONC "), std::string::npos);
  EXPECT_NE(text.find(" @@home"), std::string::npos);
  EXPECT_EQ(text.find(" @home"), std::string::npos);
  std::size_t from = 0;
  while (from < text.size()) {
    const auto end = text.find('\n', from);
    EXPECT_LE(end - from, 255u) << text.substr(from, 80);
    from = end + 1;
  }
}

// 700 1920 pages of four counties, with up to three entries each: pieces
// enough for every worker.
std::vector<PersonRecord> write_many_pages(const std::string& directory) {
  std::vector<HeaderRecord> pages;
  std::vector<PersonRecord> persons;
  for (int p = 0; p < 700; ++p) {
    HeaderRecord page = brooklyn_page(p % 2 == 0);
    std::snprintf(page.county, sizeof page.county, "County %d", p / 200);
    std::snprintf(page.printed_page_no, sizeof page.printed_page_no, "%d", p);
    for (int e = 0; e < p % 4; ++e) {
      persons.push_back(census_person(static_cast<std::uint16_t>(p + 2), "MULLER", "S"));
      page.person_slots[static_cast<std::size_t>(e)] = static_cast<std::uint32_t>(persons.size());
    }
    pages.push_back(page);
  }
  write_census_database(directory, pages, persons);
  return persons;
}

// Pages formatted on several threads give the file that one thread gives:
// individuals numbered in census order, sources in the order of their
// first pages, each piece of pages in its place.
TEST_F(GedcomExportTest, AnyNumberOfProcessorsWritesTheSameFile) {
  const std::string many = file("MANY");
  ::mkdir(many.c_str(), 0777);
  const std::vector<PersonRecord> persons = write_many_pages(many);
  const auto export_many = [&] {
    EXPECT_EQ(run({.format = ExportOptions::Format::gedcom, .databases = {many}}), 0) << err();
    return out();
  };
  const std::string parallel = export_many();
  std::string serial;
  on_one_processor([&] { serial = export_many(); });
  EXPECT_TRUE(parallel == serial);
  std::size_t at = 0;
  for (std::size_t i = 1; i <= persons.size(); ++i) {
    at = parallel.find("\n0 @I" + std::to_string(i) + "@ INDI\n", at);
    ASSERT_NE(at, std::string::npos) << i;
  }
  EXPECT_EQ(parallel.find("\n0 @I" + std::to_string(persons.size() + 1) + "@"), std::string::npos);
  for (int s = 1; s <= 4; ++s) {
    EXPECT_NE(parallel.find("0 @S" + std::to_string(s) + "@ SOUR\n1 TITL 1920 U.S. census, " +
                            "population schedule, County " + std::to_string(s - 1)),
              std::string::npos);
  }
}

// The individual's record: from its first line to the next record.
std::string record_of(const std::string& text, const std::string& xref) {
  const auto begin = text.find("\n0 @" + xref + "@ INDI\n");
  if (begin == std::string::npos) return {};
  return text.substr(begin + 1, text.find("\n0 ", begin + 1) - begin);
}

// Entries linked as one person are one individual, with each entry's
// census event citing its own page; a proposal joins no one, and the file
// still holds to the standard.
TEST_F(GedcomExportTest, EntriesLinkedAsOnePersonAreOneIndividualWithAnEventForEach) {
  ASSERT_EQ(run(with_links({.format = ExportOptions::Format::gedcom}, sample_links(sample()))), 0)
      << err();
  const std::string text = out();
  const auto faults = Gedcom7Checker(GEDCOM7_TABLES).check(text);
  EXPECT_TRUE(faults.empty()) << faults.front();
  std::size_t entries = 0, before_1850 = 0;
  for (const SamplePage& page : sample().pages) {
    if (page.year < 1850) before_1850 += page.entries.size();
    entries += page.entries.size();
  }
  std::size_t individuals = 0;
  for (std::size_t at = 0; (at = text.find(" INDI\n", at + 1)) != std::string::npos;) ++individuals;
  EXPECT_EQ(individuals, entries - 2);
  EXPECT_EQ(record_of(text, "I" + std::to_string(entries - 1)), "");
  // The first entry of 1850 is the individual after those of 1790 to 1840.
  const std::string person = record_of(text, "I" + std::to_string(before_1850 + 1));
  std::vector<std::string> events;
  const std::string event = "\n1 CENS\n2 DATE ";
  for (std::size_t at = 0; (at = person.find(event, at + 1)) != std::string::npos;) {
    const std::size_t date = at + event.size();
    events.push_back(person.substr(person.find('\n', date) - 4, 4));
  }
  EXPECT_EQ(events, (std::vector<std::string>{"1850", "1860", "1870"})) << person;
  for (int year : {1850, 1860, 1870}) {
    const std::string note = "N" + std::to_string(sample_page(sample(), year).header_no);
    EXPECT_NE(person.find("2 SNOTE @" + note + "@\n2 SOUR @S"), std::string::npos) << note;
  }
  EXPECT_EQ(person.find("1 SEX", person.find("1 CENS")), std::string::npos) << person;
  // The second entries of 1850 and 1860, only proposed, stay apart.
  EXPECT_EQ(record_of(text, "I" + std::to_string(before_1850 + 2)).find("1860"), std::string::npos);
}

// Gramps, where it is installed, makes one person of the linked entries,
// with a Census event for each year.
TEST_F(GedcomExportTest, GrampsImportsALinkedPersonAsOnePersonWithSeveralCensusEvents) {
  if (!has_gramps()) GTEST_SKIP() << "gramps is not installed";
  const std::string ged = file("linked.ged");
  ASSERT_EQ(run(with_links(
                {.format = ExportOptions::Format::gedcom, .output = ged, .gedcom_version = "5.5.1"},
                sample_links(sample()))),
            0)
      << err();
  const auto [log, people] = gramps_read(ged, R"(
events = {e.get('handle'): e for e in root.iter(tag + 'event')}
for p in root.iter(tag + 'person'):
    years = [events[r.get('hlink')].find(tag + 'dateval').get('val')[:4]
             for r in p.findall(tag + 'eventref')
             if events[r.get('hlink')].find(tag + 'type').text == 'Census']
    print(len(p.findall(tag + 'name')), ' '.join(years))
)");
  EXPECT_NE(log.find("No errors detected"), std::string::npos) << log;
  std::size_t entries = 0;
  for (const SamplePage& page : sample().pages) entries += page.entries.size();
  EXPECT_EQ(static_cast<std::size_t>(std::count(people.begin(), people.end(), '\n')), entries - 2)
      << people;
  EXPECT_NE(people.find(" 1850 1860 1870\n"), std::string::npos) << people;
}

// A full disk stops the workers; the export says so and fails.
TEST_F(GedcomExportTest, AFullDiskIsAWriteError) {
  const std::string many = file("MANY");
  ::mkdir(many.c_str(), 0777);
  write_many_pages(many);
  EXPECT_EQ(
      run({.format = ExportOptions::Format::gedcom, .databases = {many}, .output = "/dev/full"}),
      74);
  EXPECT_NE(err().find("/dev/full"), std::string::npos) << err();
}
}  // namespace
