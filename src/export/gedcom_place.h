#pragma once

#include <string>
#include <vector>

#include "export/census_pages.h"

// Where a census event took place, as GEDCOM writes it. Every page's place
// fields go into one fixed list of jurisdictions, smallest first, the same
// for every event of a file and declared once in the header, so that a
// program reading the file splits each place by it: a part the page leaves
// empty keeps its place. The levels are named with words Gramps knows (it
// drops a level of any other name): the ward is the city's subdivision,
// the district or township a locality, the post office (1860, 1870) or
// incorporated city (1900 to 1920) the city.

// The names of the jurisdictions, for HEAD.PLAC.FORM.
std::string gedcom_place_form();

// The page's place: "Ward 23, Brooklyn, New York City, Kings, New York, USA";
// a comma typed into a field is left out, as it would split the part.
std::string gedcom_place(const CensusPage& page);

// The lines of the page's address (1880 to 1920), which are no jurisdiction:
// the institution, then the house number and street; none when the page
// names neither.
std::vector<std::string> gedcom_address(const CensusPage& page);
