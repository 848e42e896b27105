/*
 * Compares the household schedules of 1790 to 1840 with facts written down separately. The
 * parameterized tests run once per year and check record layout, page sections, visibility of
 * fields and captions; two plain tests look at section bounds and at the pairing of male and
 * female fields. Expected offsets, widths and kinds come from the functions in
 * household_records.h, the rest from the tables and caption builders here. Field numbers tie it
 * together: the same index means the same field in the schedule, the layout functions and the
 * caption list.
 */
#include "schedules/household/household_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "household_records.h"

namespace {

constexpr std::string_view kOneSectionStatus =
    "F7 when finished                            ENTER/TAB/SHIFT-TAB to move cursor";
// For the years with more than one section, where there is something to page to; the others use
// the line above.
constexpr std::string_view kSectionsStatus =
    "F7 when finished     ENTER/TAB/SHIFT-TAB to move cursor     PgUp/PgDn for more";

// What each year's census form holds, written down apart from the tables so
// that a slip in one of them shows.
struct YearFacts {
  const HouseholdSchedule* schedule;
  int year;
  int fields;
  // One more than last_byte in each year, because the last field is a one-byte count: 52 and 53
  // for 1790.
  int used_length;  // bytes of the record the year fills
  int last_byte;    // offset of the last field
  int page_height;
  // Each entry gives the first field of a section and the page row at the top of the view: in 1820
  // field 13 begins the section shown from row 10.
  std::vector<Section> sections;
  std::string_view status_line;
  int column_strip_length;
};

// Only addresses of the schedules are kept, so building the list reads nothing from them.
const std::vector<YearFacts>& year_facts() {
  static const std::vector<YearFacts> facts = {
      {&kSchedule1790, 1790, 7, 53, 52, 12, {{0, 1}}, kOneSectionStatus, 163},
      {&kSchedule1800, 1800, 14, 60, 59, 12, {{0, 1}}, kOneSectionStatus, 163},
      {&kSchedule1810, 1810, 14, 60, 59, 12, {{0, 1}}, kOneSectionStatus, 163},
      {&kSchedule1820, 1820, 34, 80, 79, 21, {{0, 1}, {13, 10}}, kSectionsStatus, 163},
      {&kSchedule1830,
       1830,
       62,
       108,
       107,
       38,
       {{0, 1}, {28, 14}, {52, 21}, {58, 26}},
       kSectionsStatus,
       163},
      {&kSchedule1840,
       1840,
       72,
       164,
       163,
       43,
       {{0, 1}, {28, 14}, {52, 21}, {62, 32}},
       kSectionsStatus,
       165},
  };
  return facts;
}

class EachYear : public ::testing::TestWithParam<YearFacts> {};

TEST_P(EachYear, FieldsLieWhereTheFormSays) {
  const YearFacts& y = GetParam();
  const HouseholdSchedule& s = *y.schedule;
  EXPECT_EQ(s.year, y.year);
  // The loop below indexes the schedule's fields by the expected count, so a shorter list must
  // stop the test here.
  ASSERT_EQ(static_cast<int>(s.fields.size()), y.fields);
  int end = 0;
  for (int n = 0; n < y.fields; ++n) {
    SCOPED_TRACE(n);
    const HouseholdField& f = s.fields[static_cast<std::size_t>(n)];
    EXPECT_EQ(f.offset, offset_of(y.year, n));
    EXPECT_EQ(f.width, width_of(y.year, n));
    EXPECT_EQ(f.kind, kind_of(y.year, n));
    // A count is typed two characters wide but takes one byte in the record; a text takes its
    // width and a NUL. Field 52 of 1840 thus covers 36 bytes from 98 and ends at 134, where field
    // 53 begins.
    const int bytes = f.kind == FieldKind::count ? 1 : f.width + 1;
    end = std::max(end, f.offset + bytes);
  }
  EXPECT_EQ(s.fields.back().offset, y.last_byte);
  EXPECT_EQ(end, y.used_length);
}

TEST_P(EachYear, PageAndSectionsAreTheYears) {
  const YearFacts& y = GetParam();
  const HouseholdSchedule& s = *y.schedule;
  EXPECT_EQ(s.page_height, y.page_height);
  EXPECT_EQ(s.status_line, y.status_line);
  EXPECT_EQ(s.column_strip_length, y.column_strip_length);
  // Guards the indexing of the schedule's sections below.
  ASSERT_EQ(s.sections.size(), y.sections.size());
  for (std::size_t i = 0; i < y.sections.size(); ++i) {
    EXPECT_EQ(s.sections[i].first_field, y.sections[i].first_field) << i;
    EXPECT_EQ(s.sections[i].view_row, y.sections[i].view_row) << i;
  }
}

// The view rectangle shows 12 page rows of 78 columns from page column 2;
// every field must be on the part of the page its section shows.
TEST_P(EachYear, EveryFieldIsInViewWhileItsSectionIs) {
  const HouseholdSchedule& s = *GetParam().schedule;
  for (std::size_t n = 0; n < s.fields.size(); ++n) {
    SCOPED_TRACE(n);
    const HouseholdField& f = s.fields[n];
    const Section& section = section_of(s, static_cast<int>(n));
    EXPECT_GE(f.column, 2);
    // The last character a field covers, not the one after it, may still lie on the page's edge.
    EXPECT_LE(f.column + f.width - 1, kHouseholdPageWidth);
    EXPECT_GE(f.row, section.view_row);
    // The view's twelfth row is 11 below its first: a section shown from row 10 reaches row 21.
    EXPECT_LE(f.row, section.view_row + 11);
    // The view itself must not run past the page. In 1820 it fits exactly, with 10 + 11 = 21 rows.
    EXPECT_LE(section.view_row + 11, s.page_height);
  }
}

// Captions of the count fields, built from the age bands of each year's
// form; fields named only by the form's own text have none.
std::vector<std::string> banded(const std::string& group, const std::vector<std::string>& bands) {
  std::vector<std::string> out;
  for (const std::string& band : bands) out.push_back(group + " " + band);
  return out;
}

// Puts the two name captions first, so that the list index equals the field number and the counts
// start at 2.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out = {"LASTNAME", "Other Names"};
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<std::string> count_captions(int year) {
  const std::vector<std::string> by_ten = {"Under 10", "10 & Under 16", "16 & Under 26",
                                           "26 & Under 45", "45 & Upwards"};
  const std::vector<std::string> by_fourteen = {"Under 14", "14 & Under 26", "26 & Under 45",
                                                "45 & Upwards"};
  const std::vector<std::string> whites = {
      "Under 5",       "5 & Under 10",   "10 & Under 15", "15 & Under 20", "20 & Under 30",
      "30 & Under 40", "40 & Under 50",  "50 & Under 60", "60 & Under 70", "70 & Under 80",
      "80 & Under 90", "90 & Under 100", "100 & Upwards"};
  const std::vector<std::string> coloured = {"Under 10",      "10 & Under 24",  "24 & Under 36",
                                             "36 & Under 55", "55 & Under 100", "100 & Upwards"};
  const std::string all_other = "All Other Free Persons Except Indians Not Taxed";
  switch (year) {
    case 1790:
      return joined({{"Males 16 & Upwards", "Males Under 16", "Females", "Slaves", all_other}});
    case 1800:
    case 1810:
      return joined({banded("Males", by_ten), banded("Females", by_ten), {all_other, "Slaves"}});
    case 1820: {
      std::vector<std::string> males = by_ten;
      // Only the males get this extra band, placed before "16 & Under 26", which it overlaps. It
      // makes six male bands against five female ones and moves the fields after it up by one.
      males.insert(males.begin() + 2, "16 & Under 18");
      return joined({banded("Males", males),
                     banded("Females", by_ten),
                     std::vector<std::string>(4, ""),
                     banded("Slave Males", by_fourteen),
                     banded("Slave Females", by_fourteen),
                     banded("Free Colored Males", by_fourteen),
                     banded("Free Colored Females", by_fourteen),
                     {"All Other Persons Except Indians not Taxed"}});
    }
    // The captions run up to field 51; the last ten fields, 52 to 61, have none.
    case 1830:
      return joined({banded("Males", whites), banded("Females", whites),
                     banded("Slave Males", coloured), banded("Slave Females", coloured),
                     banded("Free Colored Males", coloured),
                     banded("Free Colored Females", coloured), std::vector<std::string>(10, "")});
    // Serves 1840, where the free colored groups come before the slave groups, the reverse of
    // 1830. The 20 empty captions include the two text fields, 52 and 53.
    default:
      return joined({banded("Males", whites), banded("Females", whites),
                     banded("Free Colored Males", coloured),
                     banded("Free Colored Females", coloured), banded("Slave Males", coloured),
                     banded("Slave Females", coloured), std::vector<std::string>(20, "")});
  }
}

TEST_P(EachYear, CaptionsNameTheBands) {
  const HouseholdSchedule& s = *GetParam().schedule;
  const std::vector<std::string> want = count_captions(GetParam().year);
  ASSERT_EQ(s.fields.size(), want.size());
  for (std::size_t n = 0; n < want.size(); ++n) EXPECT_EQ(s.fields[n].caption, want[n]) << n;
}

// The year becomes part of each test's name, which works because no year occurs twice.
INSTANTIATE_TEST_SUITE_P(HouseholdSchedule, EachYear, ::testing::ValuesIn(year_facts()),
                         [](const auto& info) { return std::to_string(info.param.year); });

TEST(HouseholdSchedule, SectionOfFindsTheSectionAroundItsBounds) {
  const struct {
    int field;
    // Pairs of fields on either side of each bound: 27 is the last of the first section and 28
    // opens the second. Field 61 is the last of the year.
    int first_field;
  } cases[] = {{0, 0}, {27, 0}, {28, 28}, {51, 28}, {52, 52}, {57, 52}, {58, 58}, {61, 58}};
  for (const auto& c : cases) {
    EXPECT_EQ(section_of(kSchedule1830, c.field).first_field, c.first_field) << c.field;
  }
}

TEST(HouseholdSchedule, MalesStandAboveTheFemalesOfTheirBand) {
  for (const HouseholdSchedule* s : {&kSchedule1830, &kSchedule1840}) {
    EXPECT_EQ(s->stacked.first_upper, 2);
    EXPECT_EQ(s->stacked.last_upper, 14);
    // Thirteen age bands: males are fields 2 to 14 and the females of the same bands 15 to 27, so
    // field 2 stands over field 15.
    EXPECT_EQ(s->stacked.distance, 13);
    for (int n = 2; n <= 14; ++n) {
      EXPECT_EQ(s->fields[static_cast<std::size_t>(n)].column,
                s->fields[static_cast<std::size_t>(n + 13)].column)
          << n;
    }
  }
  // A distance of 0 marks a schedule without stacked fields.
  for (const HouseholdSchedule* s : {&kSchedule1790, &kSchedule1800, &kSchedule1820}) {
    EXPECT_EQ(s->stacked.distance, 0) << s->year;
  }
}

}  // namespace
