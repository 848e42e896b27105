#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "search/search_criteria.h"
#include "store/header_layout.h"
#include "store/person_layout.h"

using HeaderView = std::span<const std::uint8_t, kHeaderRecordSize>;
using PersonView = std::span<const std::uint8_t, kPersonRecordSize>;

// The criteria as the scan tests them. An empty text is a criterion not
// given. State, County, Page No, Year and Surname keep their trailing
// spaces, so they must equal the whole stored field; Other Names, Neighbors
// and Notes are trimmed, since they are looked for inside the stored text.
// Every criterion but Page No and Year, which must be equal byte for byte,
// is kept folded (text_match.h): neither case nor accents count.
struct PreparedCriteria {
  std::string state;
  std::string county;
  std::string page_no;
  std::string year;
  std::string neighbors;
  std::string notes;
  std::string surname;  // blank when Soundex codes are compared instead
  std::string other_names;
  std::string surname_code;  // the Soundex code of the typed surname
};

PreparedCriteria prepare_criteria(const SearchCriteria& criteria);

bool has_entry_criteria(const PreparedCriteria& criteria);

// Whether the header passes every given header criterion.
bool header_matches(const PreparedCriteria& criteria, HeaderView header);

// Whether the entry passes every given entry criterion at once.
bool entry_matches(const PreparedCriteria& criteria, PersonView person);
