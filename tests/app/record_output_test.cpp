#include <gtest/gtest.h>

#include <filesystem>

#include "console/keys.h"
#include "support/file_size_limit.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"
#include "text/cp437.h"

namespace {

const std::string kEmpty(495, '\0');

// The browser's O on DATA, the one database, which opens on its last page.
class RecordOutputTest : public ProgramFixture {
 protected:
  void make_data(const std::vector<std::string>& headers) {
    make_dir("DATA");
    write_file("DATA/rol$head.dta", concat(headers));
    write_file("DATA/rol$pers.dta", person_bytes(2, "ADAMS", "Ann"));
  }
  static std::vector<int> open_data() { return keys({open_database()}); }
  static std::string page_1890() {
    std::string page = page_1790("Nowhere", {});
    return page.replace(header_field::kYear, 4, "1890");
  }
  // The message box's two lines and its request for a key.
  std::vector<std::string> message() const {
    return {row(11, 21, 59), row(12, 21, 59), row(13, 21, 59)};
  }
  static std::string line(const std::string& text) {
    return text + std::string(39 - text.size(), ' ');
  }
};

// Without a page of a census year nothing is sent, and nothing is made.
TEST_F(RecordOutputTest, WithoutAPageToPrintItSaysSo) {
  struct Case {
    const char* name;
    std::vector<std::string> headers;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"a database without pages", {kEmpty}, {key::kEsc, 'o'}},
      {"a page of no census year", {kEmpty, page_1790("Town 1", {1}), page_1890()}, {'o'}},
      {"after deleting the last page", {kEmpty, page_1790("Town 1", {1})}, {'D', 'Y', 'o'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir() / "DATA");
    make_data(c.headers);
    std::vector<int> script = open_data();
    script.insert(script.end(), c.keys.begin(), c.keys.end());
    run_until_waiting(script);
    EXPECT_EQ(message(), (std::vector<std::string>{line("     There is no page to print"), line(""),
                                                   line("      Hit any key to continue")}));
    EXPECT_FALSE(std::filesystem::exists(dir() / "rorecout.txt"));
  }
}

// A transcription that does not fit on the disk is taken out again: the
// report holds what it held before.
TEST_F(RecordOutputTest, AnAppendThatFailsLeavesTheReportAsItWas) {
  make_data({kEmpty, page_1790("Town 1", {1})});
  const std::string earlier(2000, 'e');
  write_file("rorecout.txt", earlier);
  {
    FileSizeLimit limit(2100);
    run_until_waiting(then(open_data(), {'o'}));
  }
  EXPECT_EQ(message(), (std::vector<std::string>{line("  Writing to rorecout.txt failed:"),
                                                 line("   the page has not been added"),
                                                 line("      Hit any key to continue")}));
  EXPECT_EQ(file_bytes("rorecout.txt"), earlier);
}

// A report that cannot be opened is told, and the program goes on.
TEST_F(RecordOutputTest, AReportThatCannotBeOpenedIsToldAndTheProgramGoesOn) {
  make_data({kEmpty, page_1790("Town 1", {1})});
  make_dir("rorecout.txt");
  run_until_waiting(then(open_data(), {'o'}));
  EXPECT_EQ(message(), (std::vector<std::string>{line("  Unable to open file rorecout.txt:"),
                                                 line("   the page has not been sent"),
                                                 line("      Hit any key to continue")}));
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(run(then(open_data(), {'o', 'x', key::kEsc, key::kEsc})), 0);
}

// The message names the report as the file is called on disk. Its bytes
// are code page 437; with the option the same text in UTF-8, the frame in
// Unicode box drawing and the line ends as they were.
TEST_F(RecordOutputTest, ThePageIsSentToTheNamedReportInEitherEncoding) {
  make_data({kEmpty, page_1790("Town 1", {1})});
  run_until_waiting(then(open_data(), {'o'}));
  EXPECT_EQ(message(), (std::vector<std::string>{line("   This record has been sent to the"),
                                                 line("         file rorecout.txt"),
                                                 line("      Hit any key to continue")}));
  const std::string cp437 = file_bytes("rorecout.txt");
  ASSERT_NE(cp437.find("\xCD\xCD\xCD"), std::string::npos);
  ASSERT_NE(cp437.find("\r\n"), std::string::npos);

  std::filesystem::remove(dir() / "rorecout.txt");
  EXPECT_EQ(run(then(open_data(), {'o', 'x', key::kEsc, key::kEsc}), {"--utf8-reports"}), 0);
  const std::string utf8 = file_bytes("rorecout.txt");
  EXPECT_NE(utf8.find("═══"), std::string::npos);
  EXPECT_EQ(utf8_to_cp437(utf8), cp437);
}

}  // namespace
