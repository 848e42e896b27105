#include "export/gedcom_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::string text_line(GedcomVersion version, std::string_view payload) {
  std::string out;
  GedcomLines(out, version).text(2, "NOTE", payload);
  return out;
}

// The same line with its payload appended in place, a byte at a time.
std::string line_built_in_place(GedcomVersion version, std::string_view payload) {
  std::string out;
  GedcomLines lines(out, version);
  std::string& line = lines.begin_line(2, "NOTE");
  for (const char c : payload) line.push_back(c);
  lines.end_line();
  return out;
}

// A payload of `n` bytes of words, with an @ and a two-byte letter among
// them, so that a 5.5.1 line must be cut where neither may be split.
std::string long_payload(std::size_t n) {
  std::string text;
  while (text.size() < n) text += "Smith@home Müller ";
  return text.substr(0, n);
}

struct LineCase {
  GedcomVersion version;
  std::string payload;
  std::string expected;  // empty: only that both ways agree
};

TEST(GedcomLines, APayloadAppendedInPlaceIsWrittenAsTheWholeTextIs) {
  using enum GedcomVersion;
  const std::vector<LineCase> cases = {
      {v70, "John /Smith/", "2 NOTE John /Smith/\n"},
      {v70, "", "2 NOTE\n"},
      {v70, "@home", "2 NOTE @@home\n"},
      {v70, "a@b@", "2 NOTE a@b@\n"},
      {v551, "", "2 NOTE\n"},
      {v551, "@home a@b", "2 NOTE @@home a@@b\n"},
      {v551, std::string(248, 'x'), "2 NOTE " + std::string(248, 'x') + "\n"},
      {v551, std::string(249, 'x'), "2 NOTE " + std::string(248, 'x') + "\n3 CONC x\n"},
      {v551, long_payload(600), ""},
      {v70, long_payload(600), "2 NOTE " + long_payload(600) + "\n"},
  };
  for (const LineCase& c : cases) {
    const std::string whole = text_line(c.version, c.payload);
    EXPECT_EQ(line_built_in_place(c.version, c.payload), whole) << c.payload;
    if (!c.expected.empty()) {
      EXPECT_EQ(whole, c.expected) << c.payload;
    }
  }
}

TEST(GedcomLines, Version551CutsLongLinesBetweenCharactersAndKeepsEveryByte) {
  const std::string payload = long_payload(600);
  const std::string out = text_line(GedcomVersion::v551, payload);
  std::string rejoined;
  std::size_t from = 0;
  while (from < out.size()) {
    const std::size_t end = out.find('\n', from);
    const std::string_view line(out.data() + from, end - from);
    EXPECT_LE(line.size(), kGedcom551LineLimit);
    const std::string_view head = from == 0 ? "2 NOTE " : "3 CONC ";
    ASSERT_TRUE(line.starts_with(head)) << line;
    const std::string_view part = line.substr(head.size());
    // Where a line is cut, neither side is a space, half a letter or half
    // a doubled @.
    if (from > 0) {
      EXPECT_NE(part.front(), ' ');
      EXPECT_NE(static_cast<unsigned char>(part.front()) & 0xC0, 0x80) << "a letter cut in two";
    }
    if (end + 1 < out.size()) {
      EXPECT_NE(part.back(), ' ');
      EXPECT_NE(part.back(), '@');
    }
    rejoined += part;
    from = end + 1;
  }
  std::string doubled;
  for (const char c : payload) doubled += c == '@' ? std::string("@@") : std::string(1, c);
  EXPECT_EQ(rejoined, doubled);
}

// A note's lines begun one by one are the note written as one text: its
// CONT lines, and the CONC lines that carry them on, at level 1.
TEST(GedcomLines, ANoteWrittenLineByLineIsTheNoteWrittenWhole) {
  for (const GedcomVersion version : {GedcomVersion::v70, GedcomVersion::v551}) {
    const std::vector<std::string> parts = {"1880 census, Page: 4", "", "@first",
                                            long_payload(400)};
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "\n") + part;
    std::string whole, by_line;
    GedcomLines(whole, version).record("N7", "SNOTE", text);
    GedcomLines lines(by_line, version);
    lines.begin_record("N7", "SNOTE") += parts[0];
    lines.end_line();
    for (std::size_t i = 1; i < parts.size(); ++i) {
      lines.begin_continued(1) += parts[i];
      lines.end_line();
    }
    EXPECT_EQ(by_line, whole);
    if (version == GedcomVersion::v551) {
      EXPECT_NE(whole.find("\n1 CONC "), std::string::npos);
    }
  }
}
}  // namespace
