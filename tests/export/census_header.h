#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "store/header_field.h"
#include "store/header_record.h"
#include "store/person_record.h"

// A header record of `year` with the given fields typed, for tests that
// look at what an export makes of a page's fields.
HeaderRecord census_header(const char* year,
                           std::initializer_list<std::pair<HeaderField, const char*>> fields);

// Two 1920 pages of Kings County, New York: the first with every place
// field typed (district "Brooklyn Borough", city "New York City", ward 23,
// an institution, house number and street, and notes holding control
// codes), the second the same but with its district blank.
HeaderRecord brooklyn_page(bool with_district);

// A person entry of a 1920 page, given names Anna.
PersonRecord census_person(std::uint16_t header_no, const char* surname, const char* relationship);

// Writes a database of `pages` (header records 2 onward) and `persons`
// into `directory` (which exists).
void write_census_database(const std::string& directory, const std::vector<HeaderRecord>& pages,
                           const std::vector<PersonRecord>& persons);

// Writes the two Brooklyn pages as a database into `directory` (which
// exists): MULLER, Head and W. on the first, KRAUS, Dau on the second.
void write_brooklyn(const std::string& directory);
