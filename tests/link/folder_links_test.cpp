#include "link/folder_links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../store/scratch_directory.h"
#include "mueller_pages.h"

namespace {
// A data folder of A (1860, 1870), B (1880) and M, merged from both.
class FolderLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"A", "B", "M"}) ::mkdir(dir_.file(name).c_str(), 0777);
    write_transcription(dir_.file("A"), {mueller_1860(), mueller_1870()});
    write_transcription(dir_.file("B"), {mueller_1880()});
    write_transcription(dir_.file("M"), {mueller_1860(), mueller_1870(), mueller_1880()});
    links_.refresh(dir_.path());
  }

  // The entry of `year` on line `line` of the database `name`.
  std::size_t entry(const std::string& name, int year, std::size_t line) const {
    const std::uint16_t header = name == "M"    ? static_cast<std::uint16_t>((year - 1860) / 10 + 2)
                                 : year == 1870 ? 3
                                                : 2;
    const std::optional<std::size_t> found = links_.find(name, header, line);
    EXPECT_TRUE(found) << name << ' ' << year;
    return found.value_or(0);
  }

  // Each entry of another year as "YEAR DB verdict": A for accepted, R for
  // rejected, P for a proposal.
  std::vector<std::string> others(std::size_t of, const KeptLinks& kept = {}) const {
    std::vector<std::string> shown;
    for (const OtherYearEntry& o : links_.other_years(of, kept)) {
      const LinkEntry& e = links_.read().entries[o.entry];
      const char* how = o.verdict == LinkVerdict::accepted   ? "A"
                        : o.verdict == LinkVerdict::rejected ? "R"
                                                             : "P";
      shown.push_back(std::to_string(e.year) + ' ' + links_.read().databases[e.database] + ' ' +
                      e.given_names + ' ' + how);
    }
    return shown;
  }

  ScratchDirectory dir_;
  FolderLinks links_;
};

// The copies in M would leave every entry two equal candidates: each page
// is linked once, and shown from the entry's own database where it has it.
TEST_F(FolderLinksTest, APageTwoDatabasesHoldIsProposedOnce) {
  EXPECT_EQ(others(entry("A", 1870, 1)),
            (std::vector<std::string>{"1860 A John P", "1880 B John P"}));
  EXPECT_EQ(others(entry("M", 1870, 1)),
            (std::vector<std::string>{"1860 M John P", "1880 M John P"}));
  EXPECT_EQ(others(entry("B", 1880, 2)), (std::vector<std::string>{"1870 A Mary P"}));
}

TEST_F(FolderLinksTest, JudgedLinksAreShownAsJudgedAndProposedNoMore) {
  const auto citation = [&](const char* name, int year, std::size_t line) {
    return citation_of(links_.read().entries[entry(name, year, line)]);
  };
  KeptLinks kept;
  kept.judge(LinkVerdict::accepted, citation("B", 1880, 1), citation("A", 1870, 1));
  kept.judge(LinkVerdict::rejected, citation("A", 1860, 1), citation("A", 1870, 1));
  EXPECT_EQ(others(entry("A", 1870, 1), kept),
            (std::vector<std::string>{"1860 A John R", "1880 B John A"}));
  EXPECT_EQ(others(entry("M", 1870, 1), kept),
            (std::vector<std::string>{"1860 M John R", "1880 M John A"}));
  EXPECT_EQ(others(entry("A", 1860, 1), kept),
            (std::vector<std::string>{"1870 A John R", "1880 B John P"}));
}

TEST_F(FolderLinksTest, TheFolderIsReadAgainWhenADatabaseChanged) {
  const std::size_t before = links_.read().entries.size();
  TranscribedPage more = mueller_1880();
  more.entries.push_back({"MUELLER", "Anna", {}});
  write_transcription(dir_.file("B"), {more});
  links_.refresh(dir_.path());
  EXPECT_EQ(links_.read().entries.size(), before + 1);
  EXPECT_TRUE(links_.find("B", 2, 4));
}
}  // namespace
