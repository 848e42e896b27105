#include <gtest/gtest.h>

#include <filesystem>

#include "../link/mueller_pages.h"
#include "console/keys.h"
#include "link/folder_entries.h"
#include "link/kept_links.h"
#include "support/pass_through_file_system.h"
#include "support/program_fixture.h"
#include "text/format_text.h"

namespace {
// The heading of a links file.
const std::string kHeading = links_file_text(KeptLinks{});

// The working directory of A (an 1860 page, page 3, of John; then an 1870
// page, page 12, of John, Mary and Otto) and B (1880, page 4, the same
// family ten years on), opened in A's 1870 page's entry form.
class OtherYearsTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    make_dir("A");
    make_dir("B");
    write_transcription((dir() / "A").string(), {mueller_1860(), mueller_1870()});
    write_transcription((dir() / "B").string(), {mueller_1880()});
  }
  // F6 on the 1870 entry on line `line` of A.
  static std::vector<int> other_years(int line = 1) {
    std::vector<int> script = keys({open_database(0), key::kPgDn});
    for (int i = 1; i < line; ++i) script.push_back(key::kDown);
    script.push_back(key::kF6);
    return script;
  }
  // The screen shows `text` on row `r` from column `c` on.
  void expect_at(int r, int c, std::string_view text) const {
    EXPECT_EQ(row(r, c, c + static_cast<int>(text.size()) - 1), text) << "row " << r;
  }
  std::string links_file() const {
    return std::filesystem::exists(dir() / "rolvane-links.tsv") ? file_bytes("rolvane-links.tsv")
                                                                : "(none)";
  }
};

// A verdict line of the links file on two entries of Adams, IL: `a` and
// `b` as "YEAR PAGE LINE GIVEN".
std::string verdict(const char* verdict, int year_a, const char* page_a, int line_a,
                    const char* given_a, int year_b, const char* page_b, int line_b,
                    const char* given_b) {
  return format_text(
      "%s\t%d\tIL\tAdams\t\t%s\t%d\tMUELLER\t%s\t%d\tIL\tAdams\t\t%s\t%d\tMUELLER\t%s\n", verdict,
      year_a, page_a, line_a, given_a, year_b, page_b, line_b, given_b);
}

TEST_F(OtherYearsTest, ShowsTheProposalsOfOtherYearsBesideTheEntry) {
  run_until_waiting(then(other_years(), {key::kDown}));
  expect_at(1, 30, "In other census years");
  expect_at(2, 3, "This entry: 1870 IL, Adams, page 12, line 1   MUELLER John");
  expect_at(4, 3, "proposed  0.85  1860 IL, Adams, page 3, line 1          MUELLER John");
  expect_at(5, 3, "proposed  1.00  1880 IL, Adams, page 4, line 1          MUELLER John");
  // The bar on the second, whose fields stand beside the entry's.
  EXPECT_EQ(attr(3, 5), 112);
  EXPECT_EQ(attr(3, 4), 30);
  expect_at(11, 17, "This entry, 1870                In 1880");
  expect_at(12, 3, "Name          MUELLER John                    MUELLER John");
  expect_at(13, 3, "Age           30, born 1839                   40, born 1839");
  expect_at(15, 3, "Birthplace    NY                              NY");
  expect_at(17, 3, "Household     Mary, 28                        Mary, 38");
  expect_at(18, 17, "Otto, 5                         Otto, 15");
  expect_at(22, 3, "Why:  surname, given name, born 0 years apart, born in NY");
  expect_at(25, 1, " Up, Down choose  A accept  R reject  U undo  G go to page  ESC back  F1 Help");
}

TEST_F(OtherYearsTest, F1ShowsTheKeysAndTheEntryFormSaysF6) {
  run_until_waiting(keys({open_database(0), key::kPgDn}));
  expect_at(25, 61, "F6 other years");
  run_until_waiting(then(other_years(), {key::kF1}));
  EXPECT_NE(row(10).find("accept: the two entries are one person"), std::string::npos);
  // ESC goes back to the form, as it was.
  run_until_waiting(then(other_years(), {key::kEsc}));
  expect_at(25, 1, "F7 when finished");
}

// A verdict already in the file, as another window wrote it, stays.
TEST_F(OtherYearsTest, AcceptWritesTheLinksFileAtOnceAndUndoForgetsIt) {
  const std::string otto = verdict("rejected", 1870, "12", 3, "Otto", 1880, "4", 3, "Otto");
  write_file("rolvane-links.tsv", kHeading + otto);
  run_until_waiting(then(other_years(), {'a'}));
  EXPECT_EQ(links_file(),
            kHeading + otto + verdict("accepted", 1860, "3", 1, "John", 1870, "12", 1, "John"));
  expect_at(4, 3, "accepted");
  run_until_waiting(then(other_years(), {'a', 'u'}));
  EXPECT_EQ(links_file(), kHeading + otto);
  expect_at(4, 3, "proposed");
}

// Rejected, a pair is never proposed again, but stays in sight for an undo.
TEST_F(OtherYearsTest, RejectWritesTheFileAndTheProposalIsNoMore) {
  run_until_waiting(then(other_years(), {key::kDown, 'r'}));
  const std::string rejected = verdict("rejected", 1870, "12", 1, "John", 1880, "4", 1, "John");
  EXPECT_EQ(links_file(), kHeading + rejected);
  expect_at(5, 3, "rejected");
  run_until_waiting(then(other_years(), {key::kDown, 'r', key::kEsc, key::kF6}));
  expect_at(4, 19, "1860 IL, Adams, page 3, line 1 ");
  expect_at(5, 3, "rejected        1880 IL, Adams, page 4, line 1 ");
  run_until_waiting(then(other_years(), {key::kDown, 'r', key::kEsc, key::kF6, key::kDown, 'u'}));
  EXPECT_EQ(links_file(), kHeading);
  run_until_waiting(then(
      other_years(), {key::kDown, 'r', key::kEsc, key::kF6, key::kDown, 'u', key::kEsc, key::kF6}));
  expect_at(5, 3, "proposed  1.00  1880 IL, Adams, page 4, line 1 ");
}

TEST_F(OtherYearsTest, AnAcceptedLinkIsShownAsAccepted) {
  write_file("rolvane-links.tsv",
             kHeading + verdict("accepted", 1870, "12", 2, "Mary", 1880, "4", 2, "Mary"));
  run_until_waiting(other_years(2));
  expect_at(4, 3, "accepted        1880 IL, Adams, page 4, line 2          MUELLER Mary");
  // Undone, it is judged no more: not proposed either, as judged pairs never are.
  run_until_waiting(then(other_years(2), {'u'}));
  expect_at(4, 3, "undone  ");
  EXPECT_EQ(links_file(), kHeading);
}

// G finishes the form as F7 does, then shows the page: opening its
// database when it is another.
TEST_F(OtherYearsTest, GoToThePageShowsItOpeningItsDatabase) {
  run_until_waiting(then(other_years(), {key::kDown, 'g'}));
  expect_at(4, 55, "4    ");
  expect_at(8, 2, "MUELLER");
  expect_at(25, 1, "   ESC to exit ");
  // Back in the chooser, B is the database under the bar.
  run_until_waiting(then(other_years(), {key::kDown, 'g', key::kEsc}));
  EXPECT_EQ(attr(48, 12), 112);
  expect_at(12, 48, "B");
  run_until_waiting(then(other_years(), {'g'}));
  expect_at(4, 55, "3    ");
}

TEST_F(OtherYearsTest, AnEntryNotYetSavedIsNotLookedFor) {
  run_until_waiting(other_years(4));
  EXPECT_NE(row(11).find("This entry is not saved yet"), std::string::npos);
}

// A file system on which the links file cannot be put in place.
class LinksFileUnwritable final : public PassThroughFileSystem {
 public:
  std::error_code rename(const DatabaseDirectory& directory, const std::string& from,
                         const std::string& to) override {
    if (to == "rolvane-links.tsv") return std::make_error_code(std::errc::no_space_on_device);
    return PassThroughFileSystem::rename(directory, from, to);
  }
};

TEST_F(OtherYearsTest, AFailedWriteSaysSoAndChangesNothing) {
  LinksFileUnwritable fs;
  use_file_system(fs);
  run_until_waiting(then(other_years(), {'a'}));
  EXPECT_NE(row(11).find("The verdict could not be written to rolvane-links.tsv: No space"),
            std::string::npos);
  run_until_waiting(then(other_years(), {'a', 'x'}));
  expect_at(4, 3, "proposed");
  EXPECT_EQ(links_file(), "(none)");
}

// The links name entries by their citations: deleting a page before them,
// merging and splitting, which renumber every record, leave them found.
TEST_F(OtherYearsTest, TheLinksStillNameTheirEntriesAfterDeleteMergeAndSplit) {
  const std::vector<int> accept_john_and_mary =
      then(other_years(), keys({key::kDown, 'a', key::kEsc, key::kDown, key::kF6, 'a', key::kEsc}));
  const std::vector<int> delete_1860 = keys({key::kF7, 'P', 'D', 'Y', key::kEsc});
  const std::vector<int> merge_into_m = keys({key::kUp, key::kUp, key::kEnter, "m", key::kEnter,
                                              key::kSpace, key::kDown, key::kSpace, key::kEnter});
  const std::vector<int> split_into_part =
      keys({key::kEnter, 'S', key::kF7, 'S', "part", key::kEnter});
  run_until_waiting(
      then(then(then(accept_john_and_mary, delete_1860), merge_into_m), split_into_part));
  ASSERT_EQ(file_bytes("A/rol$head.dta").size(), 2 * 495u);
  ASSERT_TRUE(std::filesystem::exists(dir() / "PART"));
  std::string problem;
  const std::optional<KeptLinks> links = parse_links_file(links_file(), problem);
  ASSERT_TRUE(links) << problem;
  ASSERT_EQ(links->links().size(), 2u);
  const FolderEntries read = read_folder_entries(dir().string());
  ASSERT_EQ(read.databases, (std::vector<std::string>{"A", "B", "M", "PART"}));
  const CitationIndex index(read.entries);
  for (const KeptLink& link : links->links()) {
    SCOPED_TRACE(link.earlier.given_names);
    for (const auto& [citation, in] :
         {std::pair{&link.earlier, std::vector<std::string>{"A", "M", "PART"}},
          {&link.later, {"B", "M", "PART"}}}) {
      std::vector<std::string> found;
      for (std::size_t i : index.find(*citation)) {
        const LinkEntry& e = read.entries[i];
        EXPECT_EQ(e.given_names, citation->given_names);
        found.push_back(read.databases[e.database]);
      }
      EXPECT_EQ(found, in);
    }
  }
}
}  // namespace
