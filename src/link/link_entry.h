#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "export/census_pages.h"

// A population entry (1850 to 1920) as the linker reads it: where it
// stands, named by its census citation, and what a person is recognised
// by in another census, standardised.
struct LinkEntry {
  int year = 0;
  std::size_t database = 0;  // among the databases read
  std::uint16_t header_no = 0;
  std::size_t slot = 0;  // 1-based
  std::string state, county, district, page;
  // As transcribed, code page 437; a ditto mark as the surname it stands for.
  std::string surname, given_names;

  std::string plain_surname;  // capitals, accents folded
  std::string given;          // the first given name, its nickname read
  std::string nysiis;
  char soundex[5] = {};
  char sex = 0;  // 'M', 'F', or 0 where not given
  std::string race;
  // The year of birth the age (or the year 1900 asked for) implies; NaN
  // where neither was given.
  double birth_year = 0;
  bool birth_year_known = false;
  std::string birthplace;
  std::string relationship;  // plain, "HEAD", "WIFE", ...
  // As transcribed, to be shown beside another entry.
  std::string age_text, birthplace_text;
  // The household among all entries read: entries of one household follow
  // one another.
  std::size_t household = 0;

  bool operator==(const LinkEntry&) const = default;
};

// Every population entry of the database, in census order, as number
// `database` among those read; households numbered on from `households`
// (which is raised by those read).
void read_link_entries(const ExportDatabase& db, std::size_t database, std::size_t& households,
                       std::vector<LinkEntry>& out);

// A census's age as years: "34", "3/12" (months as twelfths), "abt 5"; a
// negative number when it holds no age.
double age_in_years(std::string_view age);
