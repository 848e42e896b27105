/*
 * Writes one small transcription twice, as databases A and B in a scratch directory, and runs the
 * compare verb on them. A test changes truth_ in memory between the two writes, so the report must
 * list just those changes. Exit code 0 means agreement, 1 differences, 64 a usage error and 66 a
 * database that cannot be opened.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "../compare/transcription.h"
#include "../store/scratch_directory.h"
#include "verb_run.h"

namespace {
using enum HeaderField;

class CompareVerbTest : public ::testing::Test {
 protected:
  void write(const std::string& name, const Transcription& t) {
    ::mkdir(dir_.file(name).c_str(), 0777);
    write_transcription(dir_.file(name), t);
  }
  VerbRun compare(std::vector<std::string> options = {}) {
    std::vector<std::string> args = {"compare"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(dir_.file("A"));
    args.push_back(dir_.file("B"));
    return run_verb(args);
  }
  std::string file(const std::string& name) const { return dir_.file(name); }

  Transcription truth_ = truth(*find_census_year(1880), 2, 3);

 private:
  ScratchDirectory dir_;
};

TEST_F(CompareVerbTest, TwoEqualTranscriptionsAgreeWithExit0) {
  write("A", truth_);
  write("B", truth_);
  const VerbRun run = compare();
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "pages: 2 paired, 0 only in A, 0 only in B");
  EXPECT_NE(run.out.find("fields: "), std::string::npos);
  EXPECT_NE(run.out.find(" agree (100.00 %)\n"), std::string::npos);
}

TEST_F(CompareVerbTest, EachDifferenceIsOneLineThenTheSummary) {
  write("A", truth_);
  // Read before the edits below, since the report must still quote A's values.
  const std::string skipped =
      truth_[1].entries[0].surname + ", " + truth_[1].entries[0].given_names;
  const std::string age = truth_[1].entries[2].columns["e_age"];
  // Byte 0x81 is ü in the records' code page, and the report must give it in UTF-8.
  truth_[1].entries[2].columns["e_age"] = "4\x81";
  truth_[0].header[county] = "Adems";
  // Comes after the edit by index, which it would shift: the third entry of A becomes the second
  // of B, reported as A3 B2.
  truth_[1].entries.erase(truth_[1].entries.begin());
  write("B", truth_);
  const VerbRun run = compare();
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out.substr(0, run.out.find("pages: ")),
            "1880, IL, Adams, Vernon, page 10: header: county: A \"Adams\", B \"Adems\"\n"
            "1880, IL, Adams, Vernon, page 11: only in A: entry A1: " +
                skipped +
                "\n"
                "1880, IL, Adams, Vernon, page 11: entry A3 B2: e_age: A \"" +
                age + "\", B \"4ü\"\n");
}

TEST_F(CompareVerbTest, TsvGivesTheDifferencesAsFieldsAndTheSummaryApart) {
  write("A", truth_);
  const std::string given = truth_[0].entries[1].given_names;
  // A tab left in a value would add a column to the row, so the report shows it as ○.
  truth_[0].entries[1].given_names = "Mary\tAnn";
  write("B", truth_);
  const VerbRun run = compare({"--tsv"});
  EXPECT_EQ(run.code, 1);
  // The whole output is compared, so the summary cannot be in it; it goes to standard error.
  EXPECT_EQ(run.out,
            "kind\tyear\tstate\tcounty\tdistrict\tpage\tslot_a\tslot_b\tfield\tvalue_a\tvalue_b\n"
            "field\t1880\tIL\tAdams\tVernon\t10\t2\t2\tb_firstname\t" +
                given + "\tMary○Ann\n");
  EXPECT_EQ(run.err.substr(0, 7), "pages: ");
}

TEST_F(CompareVerbTest, CommandLineAndDatabaseFailures) {
  write("A", truth_);
  EXPECT_EQ(run_verb({"compare", file("A")}).code, 64);
  EXPECT_EQ(run_verb({"compare", "--bogus", file("A"), file("A")}).code, 64);
  // B was never written in this test.
  const VerbRun missing = compare();
  EXPECT_EQ(missing.code, 66);
  EXPECT_NE(missing.err.find("rolvane compare: " + file("B") + ": cannot open the database"),
            std::string::npos);
}
}  // namespace
