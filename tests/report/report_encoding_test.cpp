#include "report/report_encoding.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

namespace {

std::string written(ReportEncoding encoding, const std::string& text) {
  std::ostringstream out;
  write_encoded(out, encoding, [&](std::ostream& report) { report << text; });
  EXPECT_TRUE(out.good());
  return out.str();
}

struct EncodingCase {
  const char* what;
  std::string cp437;
  std::string utf8;
};

TEST(ReportEncoding, Utf8TakesTheUpperHalfAsUnicodeAndLeavesTheRest) {
  const EncodingCase cases[] = {
      {"line ends, a tab and a form feed", "a\r\nb\tc\f", "a\r\nb\tc\f"},
      {"the double frame", "\xC9\xCD\xBB\r\n\xC8\xCD\xBC", "╔═╗\r\n╚═╝"},
      {"the single frame and a crossing", "\xDA\xC4\xC2\xB3\xC5", "┌─┬│┼"},
      {"accented letters",
       "M\x9ALLER Pe\xA4"
       "a \x90mile",
       "MÜLLER Peña Émile"},
      {"the last byte", "\xFF", "\u00A0"},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(written(ReportEncoding::utf8, c.cp437), c.utf8);
    EXPECT_EQ(written(ReportEncoding::cp437, c.cp437), c.cp437);
  }
}

// A file that takes nothing: the writer's stream and the one it writes to
// both go bad, so that a failed report is never taken for a written one.
TEST(ReportEncoding, AFailureToTakeTheTextMakesTheStreamBad) {
  struct Refusing : std::streambuf {};  // no room, and overflow refuses
  Refusing nowhere;
  std::ostream out(&nowhere);
  bool writer_saw_failure = false;
  write_encoded(out, ReportEncoding::utf8, [&](std::ostream& report) {
    report << "\xC9\xCD\xBB";
    writer_saw_failure = !report.good();
  });
  EXPECT_TRUE(writer_saw_failure);
  EXPECT_FALSE(out.good());
}

}  // namespace
