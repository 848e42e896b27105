/*
 * Runs the check verb on small databases written to a scratch directory and compares its output,
 * and mostly its exit code, with the expected text. A test starts from a database with nothing to
 * find, damages the records in memory, writes them out as a folder and runs the verb on that
 * folder. A table holds one damage per kind of finding together with the one line it must give,
 * and a single test walks the table. The other tests cover what does not fit there: several
 * findings at once, their order, files too large to number, several databases in one call, and
 * folders that are no database. Expected lines are matched to the letter, so a change of wording
 * in the check has to be made here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../store/scratch_directory.h"
#include "support/record_bytes.h"
#include "verb_run.h"

namespace {
namespace fs = std::filesystem;
namespace hf = header_field;

// A database as the check reads it: its records, bytes to put after the
// last whole record of each file, and other files of the directory.
struct Database {
  // Whole records of 495 bytes; index i is record i + 1. Record 1 is the all-zero scratch header,
  // so the first real page is headers[1], which the findings call record 2.
  std::vector<std::string> headers;
  // Whole records of 170 bytes; index i is record i + 1, the number by which a page's slot names
  // it.
  std::vector<std::string> persons;
  // Bytes of a last, incomplete record: 10 of them after two whole headers are reported as record
  // 3.
  std::string header_tail;
  std::string person_tail;
  // Names only: each file is created empty next to the two record files.
  std::vector<std::string> other_files;
};

// Builds a header whose state, page number and family number raise no warning, so that a test sees
// just the damage it adds. The slots are filled in the order given and a 0 leaves that slot empty.
// Slots count from 0 here but from 1 in the findings: {1, 0, 2} puts person record 2 in what the
// check calls slot 3.
RawHeader page(const char* year, std::initializer_list<std::uint32_t> slots) {
  RawHeader h;
  h.field(hf::kYear, 4, year).field(hf::kState, 2, "AL").field(hf::kCounty, 20, "Madison");
  h.field(hf::kPrintedPageNo, 5, "9").field(hf::kFamilyNo, 5, "1");
  int slot = 0;
  for (std::uint32_t p : slots) h.slot(slot++, p);
  return h;
}

// Overwrites bytes in place, with no closing NUL and no bounds check, so the text must fit in the
// record. Bytes after the text keep their old value: a shorter text does not clear a longer one,
// which is why a state is blanked with two spaces. Several cases use the missing NUL on purpose:
// 21 letters in the 20-wide county, or six digits from byte 48, run over the NUL that closes the
// field.
void put(std::string& record, std::size_t offset, std::string_view text) {
  std::copy(text.begin(), text.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
}

// One 1850 page of two entries, SMITH John and SMITH Mary: nothing to find.
Database clean() {
  // The cross references must agree or the check would have something to say: slots 1 and 2 of
  // header record 2 name person records 1 and 2, and both entries carry 2 as their header_no. S530
  // is the right code for SMITH, and the different given names keep the two from being the same
  // entry twice.
  return {{std::string(495, '\0'), page("1850", {1, 2}).bytes},
          {entry_bytes(2, "SMITH", "S530", "John"), entry_bytes(2, "SMITH", "S530", "Mary")},
          "",
          "",
          {}};
}

// The 1850 columns: age C from byte 48, sex D from byte 54. The 1880 ones:
// sex D from byte 50, relationship G from byte 62.
constexpr std::size_t kAge1850 = 48, kSex1850 = 54, kSex1880 = 50, kRelationship1880 = 62;

// One damage and the single finding it must give. The name also becomes the database's folder, so
// it has to be unique and usable as a file name; a repeated one would reuse a folder that still
// holds the earlier case's other files.
struct CheckCase {
  const char* name;
  // Changes a fresh clean() in place. It must also undo side effects that would give a second
  // finding, such as person records left without a page.
  std::function<void(Database&)> damage;
  std::string line;  // after "DB: "
  // Expected exit code, which also picks the expected summary: 1 stands for "1 error, 0 warnings",
  // 0 for "0 errors, 1 warning".
  int code;
};

// The table is built on the first call and handed out by reference. Where a case writes at byte 2
// of a header it replaces the year.
const std::vector<CheckCase>& check_cases() {
  static const std::vector<CheckCase> cases = {
      {"HeaderFileNotWholeRecords", [](Database& d) { d.header_tail = std::string(10, 'x'); },
       "rol$head.dta record 3: error: the file ends 10 bytes into this record: its size is not a "
       "whole number of 495-byte records",
       1},
      {"PersonFileNotWholeRecords", [](Database& d) { d.person_tail = "abc"; },
       "rol$pers.dta record 3: error: the file ends 3 bytes into this record: its size is not a "
       "whole number of 170-byte records",
       1},
      {"MoreHeadersThanCanBeNumbered",
       [](Database& d) {
         // Keep the scratch header alone, then fill up to 65536 records, one more than can be
         // numbered. The pages are from 1790 because an 1850 page without entries would give a
         // warning of its own, and the persons go because no page names them any more.
         d.headers.resize(1);
         d.headers.resize(65536, page("1790", {}).bytes);
         d.persons.clear();
       },
       "rol$head.dta record 65536: error: more than 65535 header records: no page from here on "
       "can be numbered",
       1},
      {"NoCensusYear", [](Database& d) { put(d.headers[1], 2, "1890"); },
       "rol$head.dta record 2: error: year \"1890\" is none of the census years", 1},
      {"NoYearAtAll", [](Database& d) { put(d.headers[1], 2, "x185"); },
       "rol$head.dta record 2: error: year \"x185\" is none of the census years", 1},
      {"SlotPastTheEndOfThePersonFile",
       [](Database& d) {
         // The third slot names record 9 while the person file ends at record 2; slots 1 and 2
         // stay valid.
         d.headers[1] = page("1850", {1, 2, 9}).bytes;
       },
       "rol$head.dta record 2: error: slot 3 names person record 9, past the end of the person "
       "file (2 records)",
       1},
      {"SlotAfterAHole",
       [](Database& d) {
         // Slot 3 comes after the empty slot 2, so it does not count as naming record 2. The added
         // page, header record 3, names that record instead, and the entry is rewritten with
         // header_no 3; otherwise the record would be reported as named by no page or as carrying
         // the wrong header_no.
         d.headers[1] = page("1850", {1, 0, 2}).bytes;
         d.headers.push_back(page("1850", {2}).bytes);
         d.persons[1] = entry_bytes(3, "JONES", "J520", "Ann");
       },
       "rol$head.dta record 2: error: slot 3 names person record 2 after the empty slot 2: the "
       "page never shows it",
       1},
      {"HouseholdPageNamingTwoRecords", [](Database& d) { put(d.headers[1], hf::kYear, "1790"); },
       "rol$head.dta record 2: error: slot 2 names person record 2 on a household page, which "
       "holds only the household of slot 1",
       1},
      {"PersonNamedByTwoPages", [](Database& d) { d.headers.push_back(page("1850", {2}).bytes); },
       "rol$pers.dta record 2: error: named by slot 2 of header record 2 and by slot 1 of header "
       "record 3",
       1},
      {"HeaderNoOfAnotherPage", [](Database& d) { d.persons[1][4] = 7; },
       "rol$pers.dta record 2: error: header_no is 7, but slot 2 of header record 2 names it", 1},
      {"ScratchHeaderNotEmpty", [](Database& d) { d.headers[0][100] = 'x'; },
       "rol$head.dta record 1: warning: header record 1 is not all zeros: the program rewrites it "
       "when it opens the database",
       0},
      {"PersonNamedByNoPage",
       [](Database& d) { d.persons.push_back(entry_bytes(0, "LOST", "L230", "Eve")); },
       "rol$pers.dta record 3: warning: no page names this record: it is dropped at the next "
       "delete, merge or split",
       0},
      {"PopulationPageWithoutEntries",
       [](Database& d) {
         // With no slots left nothing names the two entries, so they are removed to keep their own
         // warnings out of the output.
         d.headers[1] = page("1850", {}).bytes;
         d.persons.clear();
       },
       "rol$head.dta record 2: warning: a population page without entries", 0},
      {"PageWithoutState", [](Database& d) { put(d.headers[1], hf::kState, "  "); },
       "rol$head.dta record 2: warning: the page has no state", 0},
      {"PageNumberNotANumber", [](Database& d) { put(d.headers[1], hf::kPrintedPageNo, "12AB"); },
       "rol$head.dta record 2: warning: page number \"12AB\" is not a number", 0},
      {"PageNumberOfALetterOnly", [](Database& d) { put(d.headers[1], hf::kPrintedPageNo, "A"); },
       "rol$head.dta record 2: warning: page number \"A\" is not a number", 0},
      {"PageNumberWithTheLetterFirst",
       [](Database& d) { put(d.headers[1], hf::kPrintedPageNo, "A12"); },
       "rol$head.dta record 2: warning: page number \"A12\" is not a number", 0},
      {"StateCutShortFromItsName", [](Database& d) { put(d.headers[1], hf::kState, "IS"); },
       "rol$head.dta record 2: warning: state \"IS\" is not the code of a state, the District of "
       "Columbia or a territory",
       0},
      {"StateOfOneLetter", [](Database& d) { put(d.headers[1], hf::kState, "I "); },
       "rol$head.dta record 2: warning: state \"I\" is not the code of a state, the District of "
       "Columbia or a territory",
       0},
      {"FamilyNumberNotANumber", [](Database& d) { put(d.headers[1], hf::kFamilyNo, "x"); },
       "rol$head.dta record 2: warning: family number \"x\" is not a number", 0},
      {"HeaderFieldWithoutNul",
       [](Database& d) { put(d.headers[1], hf::kCounty, std::string(21, 'M')); },
       "rol$head.dta record 2: warning: the county field has no closing NUL", 0},
      {"PersonFieldWithoutNul", [](Database& d) { put(d.persons[0], 32, std::string(16, 'J')); },
       "rol$pers.dta record 1: warning: the given names field has no closing NUL", 0},
      {"ColumnWithoutNul", [](Database& d) { put(d.persons[0], kAge1850, "123456"); },
       "rol$pers.dta record 1: warning: column C has no closing NUL", 0},
      {"InterruptedChange", [](Database& d) { d.other_files = {"ro$ready"}; },
       "ro$ready: warning: open the database to finish the interrupted change", 0},
      {"SoundexCodeMadeBeforeAccentsWereFolded",
       [](Database& d) {
         d.persons[1] = entry_bytes(2, "M\x9aLLER",
                                    "M\x9a"
                                    "46",
                                    "Mary");
       },
       "rol$pers.dta record 2: warning: soundex code \"M\u00dc46\" is not \"M460\", the code of "
       "the surname \"M\u00dcLLER\"",
       0},
      {"SoundexCodeOfAnotherSurname",
       [](Database& d) { d.persons[0] = entry_bytes(2, "SMITH", "S500", "John"); },
       "rol$pers.dta record 1: warning: soundex code \"S500\" is not \"S530\", the code of the "
       "surname \"SMITH\"",
       0},
      {"AgeNeitherNumberNorFraction", [](Database& d) { put(d.persons[1], kAge1850, "abc"); },
       "rol$head.dta record 2: warning: slot 2: age \"abc\" is neither a number nor a fraction "
       "like 3/12",
       0},
      {"SexNeitherMNorF", [](Database& d) { put(d.persons[0], kSex1850, "X"); },
       "rol$head.dta record 2: warning: slot 1: sex \"X\" is neither M nor F", 0},
      {"SurnameIsADittoMark",
       [](Database& d) { d.persons[1] = entry_bytes(2, "do.", "D000", "Mary"); },
       "rol$head.dta record 2: warning: slot 2: surname \"do.\" is a ditto mark: type the "
       "surname it repeats",
       0},
      {"WifeWithSexM",
       [](Database& d) {
         // The year decides which columns a person record has, so the page becomes an 1880 one
         // before sex and relationship are written at the 1880 offsets. An 1850 page would read
         // byte 50 as part of the age.
         put(d.headers[1], hf::kYear, "1880");
         put(d.persons[1], kSex1880, "M");
         put(d.persons[1], kRelationship1880, "Wife");
       },
       "rol$head.dta record 2: warning: slot 2: relationship \"Wife\" contradicts sex M", 0},
      {"HusbandCutShortWithSexF",
       [](Database& d) {
         // The same change of layout as for the wife, with a relationship cut off after four
         // letters: the contradiction must be seen without the whole word.
         put(d.headers[1], hf::kYear, "1880");
         put(d.persons[0], kSex1880, "F");
         put(d.persons[0], kRelationship1880, "Husb");
       },
       "rol$head.dta record 2: warning: slot 1: relationship \"Husb\" contradicts sex F", 0},
      {"SameEntryTwice",
       [](Database& d) {
         // The record is replaced before its age is written, since the replacement would wipe the
         // age. 3/12 is an age the check accepts, so the repeated entry is all there is to report.
         d.persons[1] = entry_bytes(2, "SMITH", "S530", "John");
         put(d.persons[0], kAge1850, "3/12");
         put(d.persons[1], kAge1850, "3/12");
       },
       "rol$head.dta record 2: warning: slots 1 and 2 hold the same surname, given names and age",
       0},
  };
  return cases;
}

// Gives each test a scratch directory of its own, with helpers to write a database into it and to
// read the files back for comparison.
class CheckVerbTest : public testing::Test {
 protected:
  // Writes the database as the folder of that name and returns its path, which the verb puts in
  // front of its lines. The tails go straight after the last whole record, which makes the file
  // size uneven. Tests that need several databases at once must give different names.
  std::string write(const Database& d, const std::string& name = "DB") {
    const std::string db = dir_.file(name);
    fs::create_directory(db);
    write_text(db + "/rol$head.dta", concat(d.headers) + d.header_tail);
    write_text(db + "/rol$pers.dta", concat(d.persons) + d.person_tail);
    for (const std::string& other : d.other_files) write_text(db + "/" + other, "");
    return db;
  }
  // Goes through a byte vector built from the string's full length, so the many NULs in a record
  // are written like other bytes.
  static void write_text(const std::string& path, const std::string& text) {
    write_file(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  // Contents by file name, sorted by the map, so two calls compare equal whatever order the
  // directory is listed in. The comparison shows files added or removed as well as changed ones.
  std::map<std::string, std::vector<std::uint8_t>> files_of(const std::string& db) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::directory_iterator(db)) {
      files[entry.path().filename().string()] = file_bytes(entry.path().string());
    }
    return files;
  }

  ScratchDirectory dir_;
};

TEST_F(CheckVerbTest, ACleanDatabaseGivesOnlyItsSummary) {
  Database d = clean();
  // Fills two columns that clean() leaves empty with values at the edge of what is accepted: an
  // age given as a fraction, and F, which is not held against the given name John.
  put(d.persons[0], kAge1850, "3/12");
  put(d.persons[0], kSex1850, "F");
  const std::string db = write(d);
  const VerbRun run = run_verb({"check", db});
  EXPECT_EQ(run.out, db + ": 0 errors, 0 warnings\n");
  EXPECT_EQ(run.code, 0);
}

// Sheets are numbered with a letter for each side, and the census years
// knew territories that no postal code names.
TEST_F(CheckVerbTest, LetteredSheetsAndTheCensusYearsTerritoriesAreClean) {
  struct Case {
    const char* page_no;
    const char* state;
  };
  // Lower case is accepted in both the sheet letter and the state code.
  for (const Case& c : {Case{"12A", "IL"}, Case{"12b", "DT"}, Case{"7", "IT"}, Case{"101", "DC"},
                        Case{"3B", "PR"}, Case{"12", "il"}}) {
    SCOPED_TRACE(std::string(c.page_no) + " " + c.state);
    Database d = clean();
    put(d.headers[1], hf::kPrintedPageNo, c.page_no);
    put(d.headers[1], hf::kState, c.state);
    // The page number goes into the folder name, so the six databases do not overwrite one
    // another.
    const std::string db = write(d, std::string("DB") + c.page_no);
    EXPECT_EQ(run_verb({"check", db}).out, db + ": 0 errors, 0 warnings\n");
  }
}

// A person file of more records than slots can name (a sparse file of
// 2^32 records) is refused at once by check and export alike, without
// reading or counting its records.
TEST_F(CheckVerbTest, APersonFileTooLargeToNumberIsAnErrorAtOnce) {
  const std::string db = write(clean());
  // The shift is done in std::uintmax_t because 1 << 32 does not fit an int. 2^32 records is one
  // more than the highest number a slot can hold, 4294967295, and the finding names that first
  // record too many, 4294967296.
  fs::resize_file(db + "/rol$pers.dta", (std::uintmax_t{1} << 32) * 170);
  const VerbRun check = run_verb({"check", db});
  EXPECT_EQ(check.out, db +
                           ": rol$pers.dta record 4294967296: error: more than 4294967295 person "
                           "records: no slot can name one from here on, and no page is checked\n" +
                           db + ": 1 error, 0 warnings\n");
  EXPECT_EQ(check.code, 1);
  // Export refuses with 66, cannot open, where check reports a finding and gives 1. The output
  // file must not be left behind, not even empty.
  const VerbRun exported = run_verb({"export", "csv", db, "-o", dir_.file("out.csv")});
  EXPECT_EQ(exported.err, "rolvane: export: " + db +
                              ": cannot open the database: the person file holds more records "
                              "than can be numbered (see 'rolvane check')\n");
  EXPECT_EQ(exported.code, 66);
  EXPECT_FALSE(fs::exists(dir_.file("out.csv")));
}

// The year is read by one rule everywhere, its leading number, as the
// browser, O and the exports read it: a year the forms would not write is a
// warning, not "none of the census years" while the program shows 1850.
TEST_F(CheckVerbTest, AYearIsReadAsTheProgramReadsIt) {
  Database d = clean();
  // Five characters in the 4-wide year: the x lands on the closing NUL. That is why two warnings
  // are expected, one for how the year is read and one for the missing NUL.
  put(d.headers[1], hf::kYear, "1850x");
  const std::string db = write(d);
  const VerbRun check = run_verb({"check", db});
  EXPECT_EQ(check.out, db + ": rol$head.dta record 2: warning: year \"1850x\" is read as 1850\n" +
                           db +
                           ": rol$head.dta record 2: warning: the year field has no closing NUL\n" +
                           db + ": 0 errors, 2 warnings\n");
  // The filter must let the page through although its year field holds more than 1850; "-o -"
  // sends the export to standard output, where the test can search it.
  const VerbRun exported = run_verb({"export", "csv", db, "--year=1850", "-o", "-"});
  EXPECT_EQ(exported.code, 0) << exported.err;
  EXPECT_NE(exported.out.find("\n2,"), std::string::npos) << "the page is exported as 1850's";
}

TEST_F(CheckVerbTest, EachFindingGivesExactlyItsLineAndLeavesTheFilesAlone) {
  for (const CheckCase& c : check_cases()) {
    SCOPED_TRACE(c.name);
    Database d = clean();
    c.damage(d);
    const std::string db = write(d, c.name);
    // Taken after the write and before the run, so a difference afterwards can come only from the
    // verb.
    const auto before = files_of(db);
    const VerbRun run = run_verb({"check", db});
    const bool error = c.code != 0;
    // The whole output is compared, so a damage that also sets off a second finding fails its
    // case.
    EXPECT_EQ(run.out, db + ": " + c.line + "\n" + db + ": " +
                           (error ? "1 error, 0 warnings\n" : "0 errors, 1 warning\n"));
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(files_of(db), before);
  }
}

// The record belongs to the first slot that names it, whichever page is
// read first.
TEST_F(CheckVerbTest, ARecordNamedThreeTimesIsOwnedByItsFirstSlot) {
  Database d = clean();
  // Header records 3 and 4 both name person record 2, which slot 2 of header record 2 already
  // names.
  d.headers.push_back(page("1850", {2}).bytes);
  d.headers.push_back(page("1850", {2}).bytes);
  // Byte 4 is the low byte of header_no. Page 3 does name this record, yet 3 is still wrong,
  // because header_no is compared with the first page that names it, page 2. That finding comes
  // first, followed by one for each later page: three errors for one record.
  d.persons[1][4] = 3;
  const std::string db = write(d);
  const VerbRun run = run_verb({"check", db});
  EXPECT_EQ(run.out,
            db +
                ": rol$pers.dta record 2: error: header_no is 3, but slot 2 of header record 2 "
                "names it\n" +
                db +
                ": rol$pers.dta record 2: error: named by slot 2 of header record 2 and by "
                "slot 1 of header record 3\n" +
                db +
                ": rol$pers.dta record 2: error: named by slot 2 of header record 2 and by "
                "slot 1 of header record 4\n" +
                db + ": 3 errors, 0 warnings\n");
  EXPECT_EQ(run.code, 1);
}

// Pages are checked a run at a time on several threads: a database of
// many runs reports its pages in order, its person records in order after
// them, and a record named by pages of different runs once, against the
// first.
TEST_F(CheckVerbTest, ADatabaseOfManyRunsReportsInFileAndRecordOrder) {
  constexpr std::uint32_t kPages = 1200;
  Database d{{std::string(495, '\0')}, {}, "", "", {}};
  std::string expected_pages, expected_persons;
  // Header record n names person record n - 1, since header record 1 is the scratch one. With 1200
  // pages, n runs from 2 to 1201.
  for (std::uint32_t n = 2; n <= kPages + 1; ++n) {
    const std::uint32_t p = n - 1;
    d.headers.push_back(page("1850", {p}).bytes);
    d.persons.push_back(entry_bytes(static_cast<std::uint16_t>(n), "SMITH", "S530", "John"));
    if (n % 97 == 0) {
      put(d.headers.back(), hf::kPrintedPageNo, "x");
      expected_pages += "rol$head.dta record " + std::to_string(n) +
                        ": warning: page number \"x\" is not a number\n";
    }
    // Hits n = 301, 602 and 903, that is person records 300, 601 and 902. These lines are gathered
    // apart from the page lines because the check reports them after all pages.
    if (n % 301 == 0) {
      d.persons.back() = entry_bytes(static_cast<std::uint16_t>(n), "SMITH", "S500", "John");
      expected_persons += "rol$pers.dta record " + std::to_string(p) +
                          ": warning: soundex code \"S500\" is not \"S530\", the code of the "
                          "surname \"SMITH\"\n";
    }
  }
  // Record 3 is named by page 4, its owner, and again by page 1100.
  d.headers[1099] = page("1850", {1099, 3}).bytes;
  // Index 2 is record 3, and its header_no 4 matches its owner. The name Ann matters on page 1100,
  // where the record stands beside a SMITH John: two Johns there could count as the same entry
  // twice.
  d.persons[2] = entry_bytes(4, "SMITH", "S530", "Ann");
  std::string named_twice =
      "rol$pers.dta record 3: error: named by slot 1 of header record 4 "
      "and by slot 2 of header record 1100\n";
  // Record 3 comes before record 300, the first with a wrong soundex code, so its line goes in
  // front.
  expected_persons = named_twice + expected_persons;
  const std::string db = write(d);
  const VerbRun run = run_verb({"check", db});
  std::string expected;
  // Puts the database path before each line. The +1 takes the newline along and moves to the next
  // line; every line must end in one, or the search would start over from the beginning without
  // end.
  for (const std::string& lines : {expected_pages, expected_persons}) {
    for (std::size_t at = 0; at < lines.size();) {
      const std::size_t end = lines.find('\n', at) + 1;
      expected += db + ": " + lines.substr(at, end - at);
      at = end;
    }
  }
  // 1200 / 97 gives 12 page warnings, the last at n = 1164, and 3 soundex warnings make 15.
  expected += db + ": 1 error, " + std::to_string(kPages / 97 + 3) + " warnings\n";
  EXPECT_EQ(run.out, expected);
}

TEST_F(CheckVerbTest, FileNamesInCapitalsAreFoundAndNamedAsTheyAre) {
  Database d = clean();
  // One stray byte gives an error that has to name the file; a clean database would print just its
  // summary, without file names.
  d.person_tail = "x";
  const std::string db = write(d);
  fs::rename(db + "/rol$pers.dta", db + "/ROL$PERS.DTA");
  const VerbRun run = run_verb({"check", db});
  EXPECT_NE(run.out.find(db + ": ROL$PERS.DTA record 3: error: "), std::string::npos) << run.out;
}

TEST_F(CheckVerbTest, EveryDatabaseIsCheckedAndOneThatCannotBeOpenedGives66) {
  const std::string good = write(clean(), "GOOD");
  Database damaged = clean();
  put(damaged.headers[1], 2, "1890");
  const std::string bad = write(damaged, "BAD");
  // Both can be opened, so the errors in the second decide the code, 1, and the output follows the
  // order of the arguments.
  const VerbRun errors = run_verb({"check", good, bad});
  EXPECT_EQ(errors.code, 1);
  EXPECT_TRUE(errors.out.starts_with(good + ": 0 errors, 0 warnings\n" + bad + ": ")) << errors.out;
  const std::string missing = dir_.file("MISSING");
  // 66 wins although the second database is clean. The missing one is reported on the error stream
  // and does not stop the check of the next.
  const VerbRun unopened = run_verb({"check", missing, good});
  EXPECT_EQ(unopened.code, 66);
  EXPECT_EQ(unopened.out, good + ": 0 errors, 0 warnings\n");
  EXPECT_TRUE(unopened.err.starts_with("rolvane check: " + missing + ": ")) << unopened.err;
  // A folder that exists but holds no database files counts as one that cannot be opened.
  fs::create_directory(dir_.file("EMPTY"));
  EXPECT_EQ(run_verb({"check", dir_.file("EMPTY")}).code, 66);
}

// What a merge or split cut short left is no database: the check says so,
// and what the next start does with it.
TEST_F(CheckVerbTest, AFolderLeftByAKilledMergeIsAnError) {
  const std::string left = dir_.file("MERGED");
  fs::create_directory(left);
  // Unlike the empty folder, one that holds ro$tmphd is recognised as an unfinished merge or
  // split: it gives an error line and code 1, not 66.
  write_file(left + "/ro$tmphd", pattern_bytes(700));
  const VerbRun run = run_verb({"check", left});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, left +
                         ": ro$tmphd: error: the unfinished new database of a merge or split that "
                         "was cut short: the program removes this folder at its next start\n" +
                         left + ": 1 error, 0 warnings\n");
  EXPECT_TRUE(fs::exists(left + "/ro$tmphd")) << "the check changes nothing";
}
}  // namespace
