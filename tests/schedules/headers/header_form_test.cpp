/*
 * Checks which fields each year's header form offers, in what order, on which row and how wide.
 * The expected label and width of each field are written once as constants, and each form is a
 * list of them; one loop then compares the lists with the forms line by line. Widths are taken
 * from the header record itself, so a form and the record it fills cannot drift apart unnoticed.
 */
#include "schedules/headers/header_form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// What each form offers: per field the row, the label and the width of
// the input, which starts right after the label.
struct FormCase {
  const HeaderForm* form;
  std::vector<std::pair<std::string, int>> labels_and_widths;  // rows from 5 on
};

// Labels are padded to 21 characters, or 10 for the three 65-wide lines, so that inputs of a group
// start in one column. The second neighbors line has a blank label for the same reason.
const std::pair<std::string, int> kDistrict{"District or Township ", 20},
    kCounty{"County               ", 20}, kState{"State                ", 2},
    kDate{"Date                 ", 15}, kMarshall{"Ass't Marshall       ", 15},
    kEnumerator{"Enumerator           ", 15}, kLine{"Line No              ", 5},
    kFamily{"Family No            ", 5}, kPrinted{"(printed)Page No     ", 5},
    kWritten{"(written)Page No     ", 5}, kPostOffice{"Post Office          ", 20},
    kCity{"Incorporated City    ", 20}, kDwelling{"Dwelling No          ", 5},
    kSupervisor{"Supervisor Dist No   ", 5}, kEnumeration{"Enumeration Dist No  ", 5},
    kSheet{"Sheet No             ", 5}, kStreet{"Street               ", 20},
    kHouse{"House No             ", 5}, kInstitution{"Name of Institution  ", 20},
    kWard{"Ward                 ", 5}, kNeighbors{"Neighbors ", 65}, kNeighbors2{"          ", 65},
    kNotes{"Notes     ", 65};

TEST(HeaderForms, EveryYearOffersItsFieldsInOrder) {
  const std::vector<std::pair<std::string, int>> household = {
      kDistrict, kCounty,  kState,     kDate,       kMarshall,
      kLine,     kPrinted, kNeighbors, kNeighbors2, kNotes};
  const std::vector<std::pair<std::string, int>> p2 = {
      kWritten,  kDistrict, kCounty,  kState,     kDate,       kMarshall, kPostOffice,
      kDwelling, kFamily,   kPrinted, kNeighbors, kNeighbors2, kNotes};
  // The longest form: 19 fields, which puts its last line on row 23.
  const std::vector<std::pair<std::string, int>> p4 = {
      kState,      kCounty,      kDistrict,  kInstitution, kCity,   kWard,  kDate,
      kSupervisor, kEnumeration, kSheet,     kEnumerator,  kStreet, kHouse, kDwelling,
      kFamily,     kPrinted,     kNeighbors, kNeighbors2,  kNotes};
  const FormCase cases[] = {
      {&kHouseholdHeaderForm, household},
      {&kHeaderForm1850,
       {kDistrict, kCounty, kState, kDate, kMarshall, kDwelling, kFamily, kPrinted, kNeighbors,
        kNeighbors2, kNotes}},
      {&kHeaderForm1860And1870, p2},
      {&kHeaderForm1880,
       {kWritten, kSupervisor, kEnumeration, kDistrict, kCounty, kState, kDate, kEnumerator,
        kStreet, kHouse, kDwelling, kFamily, kPrinted, kNeighbors, kNeighbors2, kNotes}},
      {&kHeaderForm1900To1920, p4},
  };
  for (const FormCase& c : cases) {
    const HeaderForm* form = c.form;
    // Ends the test on a different count, since both lists are indexed together below.
    ASSERT_EQ(form->lines.size(), c.labels_and_widths.size());
    HeaderRecord header{};
    for (std::size_t i = 0; i < form->lines.size(); ++i) {
      const HeaderFormLine& line = form->lines[i];
      // Rows follow one another without a gap, so position alone gives the row.
      EXPECT_EQ(line.row, 5 + static_cast<int>(i));
      EXPECT_EQ(std::string(line.label_format), c.labels_and_widths[i].first + "%s");
      // The record's field is one byte longer than the input: the state takes 2 characters and has
      // 3 bytes.
      EXPECT_EQ(static_cast<int>(header_field(header, line.field).size()) - 1,
                c.labels_and_widths[i].second);
    }
  }
}

}  // namespace
