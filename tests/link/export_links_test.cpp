/*
 * Checks which pairs of census entries come out of export_links as links between persons. The
 * fixture writes a two-page database and opens it once per test; each case then builds its own
 * verdicts and passes them with the proposal switch, so no judgement carries over from one case to
 * the next.
 */
#include "link/export_links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../compare/transcription.h"
#include "../store/scratch_directory.h"
#include "export/year_columns.h"

namespace {
// Each of the three names must be a column of the given year, as the result of find_column is
// dereferenced unchecked. Ages 30 in 1870 and 40 in 1880 agree on a birth about 1840.
TranscribedPage one_person(int year, const char* age) {
  const CensusYear& y = *find_census_year(year);
  TranscribedPage p{&y, {{HeaderField::state, "IL"}, {HeaderField::county, "Adams"}}, {}};
  TranscribedEntry e{"Mueller", "John", {}};
  for (auto [name, value] : {std::pair{"sex", "M"}, {"age", age}, {"birthplace", "NY"}}) {
    e.columns[find_column(year_columns(y), name)->name] = value;
  }
  p.entries.push_back(e);
  return p;
}

LinkCitation citation(int year) {
  return {year, "IL", "Adams", "", "", 1, "MUELLER", "John"};
}

// One man in 1870 (page 2) and 1880 (page 3), whom the linker proposes as
// one person.
class ExportLinksTest : public ::testing::Test {
 protected:
  ExportLinksTest() {
    ::mkdir(dir_.file("DB").c_str(), 0777);
    write_transcription(dir_.file("DB"), {one_person(1870, "30"), one_person(1880, "40")});
    std::error_code error;
    EXPECT_TRUE(open_export_database(dir_.file("DB"), db_, error)) << error.message();
  }

  std::vector<PersonLink> links(std::optional<LinkVerdict> verdict, bool proposed) {
    KeptLinks kept;
    // The later entry is judged first, yet the test expects the earlier one as `a`. Without a
    // verdict, `kept` stays empty.
    if (verdict) kept.judge(*verdict, citation(1880), citation(1870));
    return export_links(db_, kept, proposed);
  }

 private:
  // Declared before db_, so it is destroyed after the database opened inside it.
  ScratchDirectory dir_;
  ExportDatabase db_;
};

TEST_F(ExportLinksTest, OnlyAcceptedPairsAreLinksAndProposalsOnlyWhenAskedFor) {
  const EntryPlace man_1870{2, 1}, man_1880{3, 1};
  struct Case {
    const char* what;
    std::optional<LinkVerdict> verdict;
    bool proposed;
    std::size_t links;
    bool is_proposal;
  };
  const Case cases[] = {
      {"nothing judged, no proposals", std::nullopt, false, 0, false},
      {"nothing judged, the linker's proposal", std::nullopt, true, 1, true},
      {"accepted", LinkVerdict::accepted, false, 1, false},
      {"accepted is not proposed again", LinkVerdict::accepted, true, 1, false},
      {"rejected", LinkVerdict::rejected, false, 0, false},
      {"rejected is never proposed", LinkVerdict::rejected, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<PersonLink> got = links(c.verdict, c.proposed);
    ASSERT_EQ(got.size(), c.links);
    if (got.empty()) continue;
    EXPECT_EQ(got[0].a, man_1870);
    EXPECT_EQ(got[0].b, man_1880);
    EXPECT_EQ(got[0].proposed, c.is_proposal);
    // Only a proposal must score above 0.85; an accepted pair must not, even with proposals asked
    // for.
    EXPECT_EQ(got[0].score > 0.85, c.is_proposal);
  }
}
}  // namespace
