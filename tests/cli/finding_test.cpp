/*
 * Builds lists of findings and checks what comes back out of them. Each test fills a list with
 * add, where the pieces after the severity are joined into the finding's text, and then reads it
 * by iterating, by index, or as printed lines from finding_line. Clearing, erasing and sorting
 * happen between the two, so texts must survive all of them.
 */
#include "cli/finding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {
std::vector<std::string> lines(const Findings& findings) {
  std::vector<std::string> out;
  for (const Finding& f : findings) out.push_back(finding_line(f));
  return out;
}

TEST(Findings, ATextIsItsPiecesWithNumbersInDecimal) {
  Findings findings;
  findings.add("rol$head.dta", 2, Finding::Severity::error, "slot ", std::size_t{3},
               " names person record ", std::uint32_t{0}, ", ",
               std::numeric_limits<std::uint64_t>::max(), " and ", -12,
               std::string(" as a string"));
  // Record 0 means no record: the printed line goes from the name straight to the severity.
  findings.add("ro$ready", 0, Finding::Severity::warning, "open it");
  EXPECT_EQ(lines(findings),
            (std::vector<std::string>{"rol$head.dta record 2: error: slot 3 names person record "
                                      "0, 18446744073709551615 and -12 as a string",
                                      "ro$ready: warning: open it"}));
}

// Texts kept past a block's end, one larger than a block, and the room of
// forgotten findings taken again: each text stays as it was written.
TEST(Findings, TextsStayWholeAcrossBlocksAndClearing) {
  Findings findings;
  // This is 3 MiB, against the 2 to 91 characters of the other texts.
  const std::string large(3 << 20, 'x');
  for (int round = 0; round < 2; ++round) {
    findings.clear();
    std::vector<std::string> expected;
    for (int i = 0; i < 30000; ++i) {
      // The round's number leads each text, so one left over from round 0 cannot pass for its
      // successor in round 1.
      const std::string text = std::to_string(round) + ":" + std::string(i % 90, 'a' + i % 26);
      findings.add("f", static_cast<std::uint64_t>(i + 1), Finding::Severity::warning, text);
      expected.push_back(text);
      if (i == 15000) {
        findings.add("f", 0, Finding::Severity::error, large);
        expected.push_back(large);
      }
    }
    ASSERT_EQ(findings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(findings[i].text, expected[i]) << i;
  }
}

TEST(Findings, SortedByRecordKeepingTheOrderOfEachRecordsFindings) {
  Findings findings;
  for (const auto& [record, text] :
       std::vector<std::pair<int, const char*>>{{5, "a"}, {2, "b"}, {5, "c"}, {1, "d"}, {2, "e"}}) {
    findings.add("f", static_cast<std::uint64_t>(record), Finding::Severity::error, text);
  }
  // This leaves b and e on record 2, a and c on record 5, hence "beac" once sorted.
  findings.erase_if([](const Finding& f) { return f.text == "d"; });
  findings.sort_by_record();
  std::string order;
  for (const Finding& f : findings) order += f.text;
  EXPECT_EQ(order, "beac");
}
}  // namespace
