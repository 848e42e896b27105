/*
 * Checks how the fields of a census page's header become a GEDCOM place of six comma-separated
 * parts and, apart from it, a list of address lines. Each case builds a header, finds its census
 * year, makes a page of the two and compares both results.
 */
#include "export/gedcom_place.h"

#include <gtest/gtest.h>

#include "census_header.h"
#include "export/year_columns.h"

namespace {
using enum HeaderField;

struct PlaceCase {
  HeaderRecord header;
  std::string place;
  std::vector<std::string> address;
};

TEST(GedcomPlace, EveryPlaceFieldInItsOwnPartAndTheAddressApart) {
  EXPECT_EQ(gedcom_place_form(), "Subdivision, Locality, City, County, State, Country");
  // An empty part keeps its comma, so the later parts stay under their names in the form: a header
  // with no fields still gives five commas and USA. A comma inside a field is dropped, as it would
  // begin a seventh part.
  const PlaceCase cases[] = {
      {brooklyn_page(true),
       "Ward 23, Brooklyn Borough, New York City, Kings, New York, USA",
       {"St Johns Home", "1061 Herkimer St"}},
      {brooklyn_page(false),
       "Ward 23, , New York City, Kings, New York, USA",
       {"St Johns Home", "1061 Herkimer St"}},
      // 1860 has a post office, but no ward and no street.
      {census_header("1860", {{district, "Capital"},
                              {county, "Sangamon"},
                              {state, "IL"},
                              {post_office_or_city, "Springfield"},
                              {ward, "9"},
                              {street, "Main"}}),
       ", Capital, Springfield, Sangamon, Illinois, USA",
       {}},
      {census_header("1790", {{district, "Capital, East"}, {county, "Sangamon"}, {state, "IL"}}),
       ", Capital East, , Sangamon, Illinois, USA",
       {}},
      {census_header("1910", {{ward, "5A"}, {state, "XX"}, {house_no, "12"}}),
       "Ward 5A, , , , XX, USA",
       {"12"}},
      {census_header("1880", {}), ", , , , , USA", {}},
  };
  for (const PlaceCase& c : cases) {
    const CensusYear& year = *find_census_year(std::stoi(c.header.year));
    const CensusPage page{2, c.header, year, year_columns(year), {}};
    EXPECT_EQ(gedcom_place(page), c.place) << c.header.year;
    EXPECT_EQ(gedcom_address(page), c.address) << c.place;
  }
}
}  // namespace
