/*
 * Holds the line tables that drive the header form of each group of census years. Each line ties a
 * screen row and a label to a header field, and the form code derives the input column from the
 * label's length, so the padding inside the labels is part of the layout. The exported forms are
 * only views of these tables. A table's last line must have its largest row, because the frame's
 * bottom is taken from it.
 */
#include "schedules/headers/header_form.h"

namespace {
using enum HeaderField;

// The first seven labels are padded to 21 characters, which lines their inputs up at column 23.
// The neighbour and note labels have 10, so those inputs start at column 12. "Line No" is kept in
// family_no, the field later forms label "Family No".
constexpr HeaderFormLine kHouseholdLines[] = {
    {5, "District or Township %s", district},
    {6, "County               %s", county},
    {7, "State                %s", state},
    {8, "Date                 %s", date},
    {9, "Ass't Marshall       %s", enumerator},
    {10, "Line No              %s", family_no},
    {11, "(printed)Page No     %s", printed_page_no},
    {12, "Neighbors %s", neighbors_1},
    {13, "          %s", neighbors_2},
    {14, "Notes     %s", notes},
};

// Differs from the household form by a dwelling number on row 10, which moves the lines after it
// down one row; the frame then ends on row 16.
constexpr HeaderFormLine k1850Lines[] = {
    {5, "District or Township %s", district},
    {6, "County               %s", county},
    {7, "State                %s", state},
    {8, "Date                 %s", date},
    {9, "Ass't Marshall       %s", enumerator},
    {10, "Dwelling No          %s", dwelling_no},
    {11, "Family No            %s", family_no},
    {12, "(printed)Page No     %s", printed_page_no},
    {13, "Neighbors %s", neighbors_1},
    {14, "          %s", neighbors_2},
    {15, "Notes     %s", notes},
};

// The post office shares its field with the incorporated city of the 1900 to 1920 form, so text
// stored under one label appears under the other if a record is opened with both forms.
constexpr HeaderFormLine k1860And1870Lines[] = {
    {5, "(written)Page No     %s", written_page_no},
    {6, "District or Township %s", district},
    {7, "County               %s", county},
    {8, "State                %s", state},
    {9, "Date                 %s", date},
    {10, "Ass't Marshall       %s", enumerator},
    {11, "Post Office          %s", post_office_or_city},
    {12, "Dwelling No          %s", dwelling_no},
    {13, "Family No            %s", family_no},
    {14, "(printed)Page No     %s", printed_page_no},
    {15, "Neighbors %s", neighbors_1},
    {16, "          %s", neighbors_2},
    {17, "Notes     %s", notes},
};

// "Enumerator" edits the same field that the earlier forms label "Ass't Marshall".
constexpr HeaderFormLine k1880Lines[] = {
    {5, "(written)Page No     %s", written_page_no},
    {6, "Supervisor Dist No   %s", supervisor_district},
    {7, "Enumeration Dist No  %s", enumeration_district},
    {8, "District or Township %s", district},
    {9, "County               %s", county},
    {10, "State                %s", state},
    {11, "Date                 %s", date},
    {12, "Enumerator           %s", enumerator},
    {13, "Street               %s", street},
    {14, "House No             %s", house_no},
    {15, "Dwelling No          %s", dwelling_no},
    {16, "Family No            %s", family_no},
    {17, "(printed)Page No     %s", printed_page_no},
    {18, "Neighbors %s", neighbors_1},
    {19, "          %s", neighbors_2},
    {20, "Notes     %s", notes},
};

// The last line is on row 23, so the frame closes on row 24, just above the key help on row 25.
// Another line would push the frame onto that row.
constexpr HeaderFormLine k1900To1920Lines[] = {
    {5, "State                %s", state},
    {6, "County               %s", county},
    {7, "District or Township %s", district},
    {8, "Name of Institution  %s", institution},
    {9, "Incorporated City    %s", post_office_or_city},
    {10, "Ward                 %s", ward},
    {11, "Date                 %s", date},
    {12, "Supervisor Dist No   %s", supervisor_district},
    {13, "Enumeration Dist No  %s", enumeration_district},
    {14, "Sheet No             %s", sheet_no},
    {15, "Enumerator           %s", enumerator},
    {16, "Street               %s", street},
    {17, "House No             %s", house_no},
    {18, "Dwelling No          %s", dwelling_no},
    {19, "Family No            %s", family_no},
    {20, "(printed)Page No     %s", printed_page_no},
    {21, "Neighbors %s", neighbors_1},
    {22, "          %s", neighbors_2},
    {23, "Notes     %s", notes},
};

}  // namespace

// The tables have static storage, so these views stay valid for the whole run.
extern const HeaderForm kHouseholdHeaderForm{kHouseholdLines};
extern const HeaderForm kHeaderForm1850{k1850Lines};
extern const HeaderForm kHeaderForm1860And1870{k1860And1870Lines};
extern const HeaderForm kHeaderForm1880{k1880Lines};
extern const HeaderForm kHeaderForm1900To1920{k1900To1920Lines};
