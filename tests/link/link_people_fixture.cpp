/*
 * Turns people written down by a test into link entries, deriving standard names and phonetic
 * codes with the library's own functions.
 */
#include "link_people_fixture.h"

#include "link/nysiis.h"
#include "link/standard_names.h"
#include "store/soundex.h"

std::vector<LinkEntry> entries_of(const std::vector<std::pair<int, Written>>& people) {
  std::vector<LinkEntry> entries;
  for (const auto& [household, w] : people) {
    LinkEntry e;
    e.year = w.year;
    // The year serves as database number, so entries of different censuses never share one.
    e.database = static_cast<std::size_t>(w.year);
    e.header_no = 2;
    // Lines count from 1 through the whole list, not afresh for each household.
    e.slot = entries.size() + 1;
    e.surname = w.surname;
    e.given_names = w.given;
    e.plain_surname = plain_name(w.surname);
    e.given = standard_given_name(w.given);
    e.nysiis = nysiis_code(e.plain_surname);
    soundex_code(e.plain_surname.c_str(), e.soundex);
    e.sex = w.sex;
    e.race = "W";
    e.birth_year = w.born;
    e.birth_year_known = true;
    e.birthplace = standard_birthplace(w.birthplace);
    e.relationship = plain_name(w.relationship);
    e.household = static_cast<std::size_t>(household);
    entries.push_back(e);
  }
  return entries;
}
