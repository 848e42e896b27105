#include "link/link_entry.h"

#include <charconv>
#include <cstring>
#include <iterator>
#include <string_view>

#include "export/common_columns.h"
#include "export/export_text.h"
#include "link/nysiis.h"
#include "link/standard_names.h"
#include "store/ditto_mark.h"
#include "store/person_layout.h"
#include "store/soundex.h"

namespace {
// Where in its year the census day fell, as a share of the year, read
// from the year table's census day ("15 APR 1910"): an age at last
// birthday then places the birth half a year before the age.
double census_day_share(const CensusYear& year) {
  constexpr std::string_view kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const std::string_view day = year.census_day;
  const std::size_t space = day.find(' ');
  const std::size_t month = kMonths.find(day.substr(space + 1, 3)) / 3;
  if (space == std::string_view::npos || month >= std::size(kDaysBefore)) return 0.5;
  int date = 1;
  std::from_chars(day.data(), day.data() + space, date);
  return (kDaysBefore[month] + date - 1) / 365.0;
}

std::string_view column(const CensusPage& page, const CensusEntry& entry, std::string_view name,
                        NumberDigits& digits) {
  const ExportColumn* c = find_column(page.columns, name);
  return c ? column_value(*entry.bytes, *c, digits) : std::string_view{};
}

int leading_number(std::string_view text) {
  int n = -1;
  const char* first = text.data();
  while (first != text.data() + text.size() && (*first < '0' || *first > '9')) ++first;
  std::from_chars(first, text.data() + text.size(), n);
  return n;
}

bool is_blank_or_ditto(std::string_view surname) {
  return trimmed(surname).empty() || is_ditto_mark(surname);
}

// The head of a household opens it; a year that asked no relationship
// starts one where the surname changes.
bool opens_household(const LinkEntry& entry, const LinkEntry* before) {
  if (!before || before->header_no != entry.header_no) return true;
  if (!entry.relationship.empty()) return entry.relationship.rfind("HEAD", 0) == 0;
  return entry.plain_surname != before->plain_surname;
}

LinkEntry entry_of(const CensusPage& page, const CensusEntry& entry, std::size_t database,
                   const std::string& resolved_surname) {
  NumberDigits digits;
  LinkEntry e;
  e.year = page.year.year;
  e.database = database;
  e.header_no = page.header_no;
  e.slot = entry.slot;
  e.state = page_field(page, HeaderField::state);
  e.county = page_field(page, HeaderField::county);
  e.district = page_field(page, HeaderField::district);
  for (HeaderField f :
       {HeaderField::sheet_no, HeaderField::written_page_no, HeaderField::printed_page_no}) {
    if (e.page.empty()) e.page = page_field(page, f);
  }
  e.surname = resolved_surname;
  e.given_names = record_field(*entry.bytes, kPersonOtherNames);
  e.plain_surname = plain_name(resolved_surname);
  e.given = standard_given_name(e.given_names);
  e.nysiis = nysiis_code(e.plain_surname);
  soundex_code(e.plain_surname.c_str(), e.soundex);
  const std::string sex = plain_name(column(page, entry, "sex", digits));
  e.sex = sex.empty() ? 0 : sex[0];
  e.race = plain_name(column(page, entry, "color", digits));
  e.birthplace_text = trimmed(column(page, entry, "birthplace", digits));
  e.birthplace = standard_birthplace(e.birthplace_text);
  e.age_text = trimmed(column(page, entry, "age", digits));
  e.relationship = plain_name(column(page, entry, "relationship", digits));
  const int born = leading_number(column(page, entry, "birth_year", digits));
  const double age = age_in_years(e.age_text);
  if (born > 1700) {
    e.birth_year = born + 0.5;
    e.birth_year_known = true;
  } else if (age >= 0) {
    e.birth_year = e.year + census_day_share(page.year) - age - 0.5;
    e.birth_year_known = true;
  }
  return e;
}
}  // namespace

double age_in_years(std::string_view age) {
  const auto slash = age.find('/');
  if (slash != std::string_view::npos) {
    const int months = leading_number(age.substr(0, slash));
    return months < 0 ? -1 : months / 12.0;
  }
  return leading_number(age);
}

void read_link_entries(const ExportDatabase& db, std::size_t database, std::size_t& households,
                       std::vector<LinkEntry>& out) {
  for_each_census_page(db, 0, [&](const CensusPage& page) {
    if (page.columns.household) return true;
    std::string surname;  // the last one given, for a ditto
    for (const CensusEntry& entry : page.entries) {
      const std::string_view stored = record_field(*entry.bytes, kPersonSurname);
      if (!is_blank_or_ditto(stored)) surname = stored;
      LinkEntry e = entry_of(page, entry, database, surname);
      const LinkEntry* before = out.empty() ? nullptr : &out.back();
      if (opens_household(e, before) || before->database != database) ++households;
      e.household = households;
      out.push_back(std::move(e));
    }
    return true;
  });
}
