/*
 * Builds the SQL of two views that put the census years' separate tables side by side, and runs it
 * on the connection. `add_views` asks `view_sql` for each view; that makes one SELECT for each
 * year of the wanted kind and joins them with UNION ALL. Each SELECT of a view must therefore give
 * the same columns in the same order, so a year without a column gives NULL in its place. For
 * persons the list of columns is the fixed table of meanings, for households it is gathered from
 * the years themselves.
 */
#include "export/sqlite_views.h"

#include <algorithm>
#include <array>
#include <vector>

#include "export/sqlite_database.h"
#include "export/year_columns.h"
#include "schedules/census_years.h"

namespace {
// A column of the persons view and the short name of the year columns
// that answer it.
struct PersonMeaning {
  std::string_view name;
  std::string_view short_name;
};

// The order here is the order of the view's columns after the page and entry ones. The size must
// match the rows: a larger one would add meanings with empty names.
constexpr std::array<PersonMeaning, 17> kPersonMeanings = {{
    {"relationship", "relationship"},
    {"sex", "sex"},
    {"race", "color"},
    {"age", "age"},
    {"marital_status", "marital_status"},
    {"birth_month", "birth_month"},
    {"birth_year", "birth_year"},
    {"birthplace", "birthplace"},
    {"father_birthplace", "father_birthplace"},
    {"mother_birthplace", "mother_birthplace"},
    {"immigration_year", "immigration_year"},
    {"naturalization", "naturalization"},
    {"occupation", "occupation"},
    {"speaks_english", "speaks_english"},
    {"can_read", "can_read"},
    {"can_write", "can_write"},
    {"owned_rented", "owned_rented"},
}};

// The columns both views take from the page and the entry, whatever the
// year.
constexpr std::string_view kPlaceAndEntry =
    "p.year, p.state, p.county, p.district, p.post_office_or_city, p.ward, "
    "p.enumeration_district, p.printed_page_no, p.dwelling_no, p.family_no, e.header_no, "
    "e.entry_id, e.entry_no, e.slot, e.surname, e.given_names, e.soundex, e.person_id";

// From several databases, each row names its own, and a page is its
// database's.
std::string place_and_entry(bool named_databases) {
  return (named_databases ? "e.database, " : "") + std::string(kPlaceAndEntry);
}

// The year's table has a `header_no` of its own (and a `database`), so the join and the selected
// columns must say whose they mean. With several databases the number alone would also match pages
// of other databases and repeat each entry.
std::string from_year(int year, bool named_databases) {
  return " FROM " + year_table_name(year) +
         " AS y JOIN entries AS e USING (entry_id) JOIN pages AS p ON p.header_no = e.header_no" +
         (named_databases ? " AND p.database = e.database" : "");
}

// `column` of the year's table named `as`, or NULL named `as`.
std::string column_or_null(const ExportColumn* column, std::string_view as) {
  // With "color" found, race becomes `y."<the year's own name>" AS "race"`; with nothing found it
  // becomes `NULL AS "race"`.
  return (column ? "y." + quoted_name(column->name) : std::string("NULL")) + " AS " +
         quoted_name(as);
}

std::string persons_select(const YearColumns& columns, bool named_databases) {
  std::string sql = "SELECT " + place_and_entry(named_databases);
  for (const PersonMeaning& meaning : kPersonMeanings) {
    sql += ", " + column_or_null(find_column(columns, meaning.short_name), meaning.name);
  }
  return sql + from_year(columns.year, named_databases);
}

// Looks for the full column name, where the persons view goes by short name; the pointer points
// into `columns`.
const ExportColumn* named(const YearColumns& columns, std::string_view name) {
  const auto found = std::find_if(columns.columns.begin(), columns.columns.end(),
                                  [&](const ExportColumn& c) { return c.name == name; });
  return found == columns.columns.end() ? nullptr : &*found;
}

// Every household year's column names, each once, in the order the years
// first name them.
std::vector<std::string_view> household_column_names() {
  std::vector<std::string_view> names;
  for (const CensusYear& year : census_years()) {
    if (!year_columns(year).household) continue;
    for (const ExportColumn& c : year_columns(year).columns) {
      // Years naming A, B and then B, C give A, B, C. The list holds views of the names, not
      // copies.
      if (std::find(names.begin(), names.end(), c.name) == names.end()) names.push_back(c.name);
    }
  }
  return names;
}

std::string households_select(const YearColumns& columns,
                              const std::vector<std::string_view>& names, bool named_databases) {
  std::string sql = "SELECT " + place_and_entry(named_databases);
  for (std::string_view name : names) sql += ", " + column_or_null(named(columns, name), name);
  return sql + from_year(columns.year, named_databases);
}

std::string view_sql(std::string_view view, bool household, bool named_databases) {
  const std::vector<std::string_view> names = household_column_names();
  std::string sql = "CREATE VIEW " + std::string(view) + " AS ";
  bool first = true;
  for (const CensusYear& year : census_years()) {
    const YearColumns& columns = year_columns(year);
    if (columns.household != household) continue;
    // The separator goes before each SELECT but the first one taken, which need not be the first
    // year of the table.
    if (!first) sql += " UNION ALL ";
    first = false;
    sql += household ? households_select(columns, names, named_databases)
                     : persons_select(columns, named_databases);
  }
  return sql;
}
}  // namespace

std::string year_table_name(int year) {
  return "census_" + std::to_string(year);
}

std::string quoted_name(std::string_view name) {
  // The name goes in unchanged, so it must hold no double quote itself.
  return "\"" + std::string(name) + "\"";
}

void add_views(SqliteDatabase& db, bool named_databases) {
  db.execute(view_sql("persons", false, named_databases));
  db.execute(view_sql("households", true, named_databases));
}
