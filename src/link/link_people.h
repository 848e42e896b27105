#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "export/census_pages.h"
#include "link/name_pool.h"

// The population entries (1850 to 1920) of the databases read, as the
// linker holds them when there are millions: each text once in the pool,
// each page's citation once, an entry a few numbers.

// A page as its entries are cited.
struct LinkPage {
  int year = 0;
  std::uint32_t database = 0;  // among the databases read
  std::uint16_t header_no = 0;
  NamePool::Id state = 0, county = 0, district = 0, page = 0;
};

struct LinkPerson {
  std::uint32_t page = 0;  // into LinkPeople::pages
  // The household among all entries read: entries of one household follow
  // one another.
  std::uint32_t household = 0;
  // The year of birth the age (or the year 1900 asked for) implies.
  double birth_year = 0;
  // As transcribed, code page 437; a ditto mark as the surname it stands
  // for.
  NamePool::Id surname = 0, given_names = 0;
  NamePool::Id plain_surname = 0;  // capitals, accents folded
  NamePool::Id given = 0;          // the first given name, its nickname read
  NamePool::Id nysiis = 0, soundex = 0;
  NamePool::Id birthplace = 0;    // standardised
  NamePool::Id race = 0;          // plain
  NamePool::Id relationship = 0;  // plain, "HEAD", "WIFE", ...
  // As transcribed, to be shown beside another entry.
  NamePool::Id age_text = 0, birthplace_text = 0;
  std::uint8_t slot = 0;  // 1-based
  char sex = 0;           // 'M', 'F', or 0 where not given
  bool birth_year_known = false;
};

struct LinkPeople {
  NamePool names;
  std::vector<LinkPage> pages;
  std::vector<LinkPerson> people;
  std::uint32_t households = 0;  // numbered from 1

  int year(const LinkPerson& p) const { return pages[p.page].year; }
  std::string_view text(NamePool::Id id) const { return names.text(id); }
};

// Adds every population entry of the database, in census order, as number
// `database` among those read.
void read_link_people(const ExportDatabase& db, std::uint32_t database, LinkPeople& out);

// The same for each of `databases` in turn, databases[k] as number
// first_number + k: the same entries, texts and households as reading them
// one after another, read on workers by runs of pages.
void read_link_people(std::span<const ExportDatabase* const> databases, std::uint32_t first_number,
                      LinkPeople& out);

// A census's age as years: "34", "3/12" (months as twelfths), "abt 5"; a
// negative number when it holds no age.
double age_in_years(std::string_view age);
