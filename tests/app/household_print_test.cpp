#include "schedules/household/household_print.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/household_screen.h"
#include "household_fixture.h"

namespace {

// The fixture's count at record byte k: never 0, so that every count is
// drawn, one-digit and two-digit counts mixed, different from byte to byte,
// so that a count drawn in another's cell shows in the transcription.
char count_at(int k) {
  return static_cast<char>(k % 3 != 0 ? k * 7 % 99 + 1 : k % 9 + 1);
}

struct PrintCase {
  const HouseholdSchedule* schedule;
  const char* year;
  int used_length;
};

class PrintPage : public HouseholdFixture, public ::testing::WithParamInterface<PrintCase> {
 protected:
  // A page as its header form leaves it: every field padded to its width.
  void fill_header(const char* year) {
    set_text(header.year, year);
    set_text(header.district, "Salem");
    set_text(header.county, "Essex");
    set_text(header.state, "MA");
    set_text(header.date, "Aug 2, 1790");
    set_text(header.enumerator, "J. Hall");
    set_text(header.family_no, "12");
    set_text(header.printed_page_no, "347");
    set_text(header.neighbors[0], "Jones, Brown");
    set_text(header.neighbors[1], "Carter");
    set_text(header.notes, "Hand faded at right");
  }

  // The household WASHINGTON, George with count_at(k) in every count byte of
  // the year; the 1840 pensioners' names and ages in their text fields.
  static PersonRecord fixture_household(int used_length) {
    PersonRecord household{};
    household.header_no = kHeaderNo;
    set_text(household.surname, "WASHINGTON");
    set_text(household.other_names, "George");
    for (int k = 48; k < used_length; ++k) household.details[k - 48] = count_at(k);
    if (used_length == 164) {
      const std::string names = padded("Jno. Smith, Wm. Brown", 35) + padded("81, 77", 11);
      std::copy(names.begin(), names.end(), household.details.begin() + (98 - 48));
    }
    return household;
  }

  static std::string golden(const char* year) {
    std::ifstream in(std::string(HOUSEHOLD_GOLDEN_DIR) + "/household_" + year + ".txt",
                     std::ios::binary);
    EXPECT_TRUE(in) << "no golden transcription for " << year;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string printed(const HouseholdSchedule& s) {
    std::ostringstream out(std::ios::binary);
    print_page(out, db, s, header);
    return out.str();
  }
};

TEST_P(PrintPage, TranscribesTheHouseholdAsTheGoldenCopy) {
  const PrintCase& c = GetParam();
  fill_person_file(3);
  fill_header(c.year);
  store_household(fixture_household(c.used_length));
  EXPECT_EQ(printed(*c.schedule), golden(c.year));
}

// The year's page may already hold another household and be scrolled, or
// not exist yet: the transcription is the same.
TEST_P(PrintPage, DoesNotDependOnThePagesPastUse) {
  const PrintCase& c = GetParam();
  fill_header(c.year);
  store_household(fixture_household(c.used_length));
  const std::string fresh = printed(*c.schedule);

  PersonRecord other{};
  set_text(other.surname, "ADAMS");
  for (char& byte : other.details) byte = 9;
  draw_household(con, view, *c.schedule, page, other);
  page.view_row = 2;
  EXPECT_EQ(printed(*c.schedule), fresh);
  EXPECT_EQ(fresh, golden(c.year));
}

INSTANTIATE_TEST_SUITE_P(HouseholdPrint, PrintPage,
                         ::testing::Values(PrintCase{&kSchedule1790, "1790", 53},
                                           PrintCase{&kSchedule1800, "1800", 60},
                                           PrintCase{&kSchedule1810, "1810", 60},
                                           PrintCase{&kSchedule1820, "1820", 80},
                                           PrintCase{&kSchedule1830, "1830", 108},
                                           PrintCase{&kSchedule1840, "1840", 164}),
                         [](const auto& info) { return std::string(info.param.year); });

// Such a header does not arise through the forms; it prints the empty form
// in the usual frame.
TEST_F(HouseholdFixture, HeaderWithoutHouseholdPrintsTheEmptyForm) {
  std::ostringstream out(std::ios::binary);
  print_page(out, db, kSchedule1790, header);
  std::vector<std::string> lines;
  const std::string text = out.str();
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(text.substr(text.size() - 3), "\r\n\f");
  const std::string side = "\xBA";
  const std::string cell = "\xB3  \xB3";
  // Page rows 1 and 7: no names, and every count cell blank.
  EXPECT_EQ(lines[6], side + "     Lastname:" + std::string(28, ' ') +
                          " Firstname:" + std::string(24, ' ') + side);
  EXPECT_EQ(lines[12], side + std::string(15, ' ') + "\xB3  " + cell + std::string(5, ' ') + cell +
                           std::string(6, ' ') + cell + std::string(5, ' ') + cell +
                           std::string(27, ' ') + side);
}

}  // namespace
