#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../compare/transcription.h"
#include "../store/scratch_directory.h"
#include "export/year_columns.h"
#include "verb_run.h"

namespace {
TranscribedPage one_person(int year, const char* surname, const char* age) {
  const CensusYear& y = *find_census_year(year);
  TranscribedPage p{&y, {{HeaderField::state, "IL"}, {HeaderField::county, "Adams"}}, {}};
  TranscribedEntry e{surname, "John", {}};
  for (auto [name, value] : {std::pair{"sex", "M"}, {"age", age}, {"birthplace", "NY"}}) {
    e.columns[find_column(year_columns(y), name)->name] = value;
  }
  p.entries.push_back(e);
  return p;
}

TEST(LinkVerbTest, EachProposalIsOneLineNamingBothEntriesByTheirCitation) {
  ScratchDirectory dir;
  for (auto [name, year, age] : {std::tuple{"A", 1870, "30"}, {"B", 1880, "40"}}) {
    ::mkdir(dir.file(name).c_str(), 0777);
    write_transcription(dir.file(name), {one_person(year, "Mueller", age)});
  }
  const VerbRun run = run_verb({"link", dir.file("A"), dir.file("B")});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string heading = run.out.substr(0, run.out.find('\n'));
  EXPECT_EQ(heading.substr(0, 29), "year_a\tdatabase_a\theader_no_a");
  const std::string line = run.out.substr(heading.size() + 1);
  EXPECT_EQ(line.substr(0, line.find("\t0.850\t")),
            "1870\t" + dir.file("A") + "\t2\tIL\tAdams\t\t\t1\tMueller\tJohn\t1880\t" +
                dir.file("B") + "\t2\tIL\tAdams\t\t\t1\tMueller\tJohn");
  EXPECT_NE(line.find("surname, given name, born 0 years apart, born in NY"), std::string::npos);
}

TEST(LinkVerbTest, ADatabaseThatCannotBeOpenedIsExit66) {
  EXPECT_EQ(run_verb({"link", "/nonexistent/DB"}).code, 66);
  EXPECT_EQ(run_verb({"link"}).code, 64);
}
}  // namespace
