/*
 * Runs the check verb on database A and expects it to check the links file of the surrounding data
 * folder too. One parameterized test builds the same folder for each case, writes the links, lets
 * the case alter the folder, and compares the output, the exit code and the untouched links file.
 * The expected text has A's own result first, then the folder's lines. A last test covers a folder
 * with no links file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "../link/mueller_pages.h"
#include "../store/scratch_directory.h"
#include "link/kept_links.h"
#include "verb_run.h"

namespace {
std::vector<std::uint8_t> bytes_of(const std::string& text) {
  return {text.begin(), text.end()};
}

// The heading of a links file.
const std::string kHeading = links_file_text(KeptLinks{});

// A verdict on the 1870 entry of line `slot_a` and the 1880 one of line
// `slot_b`, both on page 12 of Adams, IL.
std::string verdict(const char* verdict, std::size_t slot_a, const char* a, std::size_t slot_b,
                    const char* b) {
  // A row has 17 tab-separated columns: the verdict, then eight for each entry. The empty column
  // between county and page is the district.
  return std::string(verdict) + "\t1870\tIL\tAdams\t\t12\t" + std::to_string(slot_a) +
         "\tMUELLER\t" + a + "\t1880\tIL\tAdams\t\t12\t" + std::to_string(slot_b) + "\tMUELLER\t" +
         b + "\n";
}

// The data folder of A (1870: John, Mary) and B (1880: John), whose links
// file holds `links`; `change` then alters it. Answers what check A says.
struct LinkCheckCase {
  // Becomes part of the test's name, so it must be unique and hold just letters, digits and
  // underscores.
  const char* name;
  std::string links;  // the file's text after its heading; none: no file
  std::function<void(const ScratchDirectory&)> change;
  std::vector<std::string> lines;  // after "A"'s own, each after "FOLDER: "
  int code;
};

// Built on the first call and kept, so the returned reference stays valid. A lost or unchecked
// link is a warning and leaves the exit code 0; a links file that cannot be read is an error and
// gives 1.
const std::vector<LinkCheckCase>& cases() {
  static const std::vector<LinkCheckCase> cases = {
      {"LinksWhoseEntriesAreThereAreNoFinding",
       verdict("accepted", 1, "John", 1, "John") + verdict("rejected", 2, "Mary", 1, "John"),
       {},
       {"0 errors, 0 warnings"},
       0},
      {"ALinkOneOfWhoseEntriesIsGoneIsNamedByBothCitations",
       verdict("accepted", 1, "John", 1, "John") + verdict("accepted", 2, "Mary", 2, "Maria"),
       {},
       {"rolvane-links.tsv: warning: the accepted link of 1870 IL, Adams, page 12, line 2, "
        "MUELLER Mary and 1880 IL, Adams, page 12, line 2, MUELLER Maria: the 1880 entry can "
        "no longer be found",
        "0 errors, 1 warning"},
       0},
      {"ALinkWhoseEntriesAreBothGone",
       verdict("rejected", 5, "Otto", 7, "Otto"),
       {},
       {"rolvane-links.tsv: warning: the rejected link of 1870 IL, Adams, page 12, line 5, "
        "MUELLER Otto and 1880 IL, Adams, page 12, line 7, MUELLER Otto: neither entry can be "
        "found any more",
        "0 errors, 1 warning"},
       0},
      // A database that cannot be read would make every link into it look lost.
      {"ADatabaseOfTheFolderThatCannotBeReadLeavesTheLinksUnchecked",
       verdict("accepted", 2, "Mary", 2, "Maria"),
       [](const ScratchDirectory& dir) {
         // A directory in the file's place fails to read whoever runs the test, which taking away
         // permissions would not do for root. The same link to Maria is reported as lost when B
         // can be read, but here the single warning names B instead.
         std::filesystem::remove(dir.file("B/rol$pers.dta"));
         ::mkdir(dir.file("B/rol$pers.dta").c_str(), 0777);
       },
       {"rolvane-links.tsv: warning: the links were not checked: B cannot be read: Invalid "
        "argument",
        "0 errors, 1 warning"},
       0},
      {"ALinksFileThatIsNoneIsAnError",
       "",
       [](const ScratchDirectory& dir) {
         write_file(dir.file("rolvane-links.tsv"), bytes_of("year\n"));
       },
       {"rolvane-links.tsv: error: cannot be read: line 1 is not the heading of a links file",
        "1 error, 0 warnings"},
       1},
  };
  return cases;
}

class LinkCheckTest : public ::testing::TestWithParam<LinkCheckCase> {};

TEST_P(LinkCheckTest, ChecksTheLinksOfTheDataFolder) {
  const LinkCheckCase& c = GetParam();
  // The folder NOT A DATABASE stays empty, and no expected output mentions it.
  ScratchDirectory dir;
  ::mkdir(dir.file("A").c_str(), 0777);
  ::mkdir(dir.file("B").c_str(), 0777);
  ::mkdir(dir.file("NOT A DATABASE").c_str(), 0777);
  write_transcription(dir.file("A"),
                      {mueller_page(1870, "12", {{"John", "30", "M"}, {"Mary", "28", "F"}})});
  write_transcription(dir.file("B"), {mueller_page(1880, "12", {{"John", "40", "M"}})});
  write_file(dir.file("rolvane-links.tsv"), bytes_of(kHeading + c.links));
  // Calling an empty std::function would throw, and most cases have none. The change comes before
  // links_before is read, as one case rewrites the links file itself and that must not count as
  // the verb's doing.
  if (c.change) c.change(dir);
  const std::vector<std::uint8_t> links_before = file_bytes(dir.file("rolvane-links.tsv"));
  const VerbRun run = run_verb({"check", dir.file("A")});
  // A's own result stays at no findings in every case: trouble with the links is reported under
  // the folder's path.
  std::string want = dir.file("A") + ": 0 errors, 0 warnings\n";
  for (const std::string& line : c.lines) want += dir.path() + ": " + line + '\n';
  EXPECT_EQ(run.out, want);
  EXPECT_EQ(run.code, c.code) << run.err;
  EXPECT_EQ(file_bytes(dir.file("rolvane-links.tsv")), links_before);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkCheckTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinkCheckTest, AFolderWithoutALinksFileAddsNothing) {
  ScratchDirectory dir;
  ::mkdir(dir.file("A").c_str(), 0777);
  write_transcription(dir.file("A"), {mueller_page(1870, "12", {{"John", "30", "M"}})});
  // The whole output is compared, so even a line of zero counts for the folder would fail.
  EXPECT_EQ(run_verb({"check", dir.file("A")}).out, dir.file("A") + ": 0 errors, 0 warnings\n");
}
}  // namespace
