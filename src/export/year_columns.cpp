/*
 * Builds the export's columns from each census year's schedule tables and reads their values out
 * of raw person records. The first call of year_columns makes the columns of all the years in one
 * constant vector; later calls only pick an element by the year's place in census_years(). Reading
 * goes through column_value, which sends text to record_field and counts to count_value. Numbers
 * are written into a buffer the caller lends, so such a view lasts only until that buffer is
 * reused or gone.
 */
#include "export/year_columns.h"

#include <cctype>
#include <charconv>

#include "export/export_text.h"
#include "schedules/headers/header_form.h"
#include "schedules/household/household_schedule.h"
#include "schedules/population/population_schedule.h"
#include "store/text_field.h"

namespace {
// Taken from the value of notes, so it covers the whole enum only while notes is its highest
// value; a higher one would index past the end of header_fields.
constexpr std::size_t kHeaderFieldCount = static_cast<std::size_t>(HeaderField::notes) + 1;

std::string_view caption_of(std::string_view description) {
  // A population column's description is its letter, five spaces, then the
  // caption.
  const auto start = description.find_first_not_of(' ', 1);
  // The search starts after the letter, so a description of the letter alone finds nothing; substr
  // would throw on npos, hence the empty caption.
  return start == std::string_view::npos ? std::string_view{} : description.substr(start);
}

void add_population_columns(const PopulationSchedule& s, std::vector<ExportColumn>& out) {
  for (const PopulationColumn& c : s.columns) {
    std::string name(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c.letter))));
    name += '_';
    name += c.short_name;
    // The place spans one byte more than the width: a column 3 wide is read from 4 bytes, and a
    // NUL ends the text sooner. The caption and short name stay views, so the year's tables must
    // outlive the columns.
    out.push_back({name,
                   caption_of(c.description),
                   c.short_name,
                   {static_cast<std::size_t>(c.offset), static_cast<std::size_t>(c.width) + 1},
                   ExportColumn::Kind::text,
                   c.finish == ColumnFinish::surname || c.finish == ColumnFinish::words ||
                       c.finish == ColumnFinish::upper_case});
  }
}

void add_household_columns(const HouseholdSchedule& s, std::vector<ExportColumn>& out) {
  for (const HouseholdField& f : s.fields) {
    // Skipped by kind, wherever in the form they stand.
    if (f.kind == FieldKind::surname || f.kind == FieldKind::other_names) continue;
    const bool count = f.kind == FieldKind::count;
    // The name prefers the short name and the caption below prefers the caption, each falling back
    // on the other; a short name is copied as it stands, without name_from_caption's clean-up.
    const std::string name =
        f.short_name.empty() ? name_from_caption(f.caption) : std::string(f.short_name);
    // A count is a single byte, whatever width its field gives; column_value relies on this and
    // reads only the byte at the offset.
    out.push_back(
        {name,
         f.caption.empty() ? f.short_name : f.caption,
         f.short_name,
         {static_cast<std::size_t>(f.offset), count ? 1 : static_cast<std::size_t>(f.width) + 1},
         count ? ExportColumn::Kind::count : ExportColumn::Kind::text});
  }
}

YearColumns make_year_columns(const CensusYear& year) {
  // Starts with every header field absent; only those found on the form's lines are switched on
  // below, and a field on two lines does no harm.
  YearColumns y{year.year, false, {}, std::vector<bool>(kHeaderFieldCount)};
  visit_schedule(
      year,
      [&](const HouseholdSchedule& s) {
        y.household = true;
        add_household_columns(s, y.columns);
      },
      [&](const PopulationSchedule& s) { add_population_columns(s, y.columns); });
  for (const HeaderFormLine& line : year.form->lines) {
    y.header_fields[static_cast<std::size_t>(line.field)] = true;
  }
  return y;
}

// Every year's columns, made the first time any is asked for: the export's
// workers read them without a lock.
std::vector<YearColumns> all_year_columns() {
  std::vector<YearColumns> all;
  for (const CensusYear& year : census_years()) all.push_back(make_year_columns(year));
  return all;
}

}  // namespace

const YearColumns& year_columns(const CensusYear& year) {
  static const std::vector<YearColumns> all = all_year_columns();
  // The index is the distance between addresses, so `year` must be the table's own row: a copy
  // with the same year has no place in it.
  return all.at(static_cast<std::size_t>(&year - census_years().data()));
}

bool has_header_field(const YearColumns& columns, HeaderField field) {
  return columns.header_fields[static_cast<std::size_t>(field)];
}

// Compares exactly, case included, and gives the first match. The pointer is into `columns` and
// lives no longer than it does.
const ExportColumn* find_column(const YearColumns& columns, std::string_view short_name) {
  for (const ExportColumn& c : columns.columns) {
    if (c.short_name == short_name) return &c;
  }
  return nullptr;
}

// The largest value, 4294967295, has 10 digits and the buffer 12, so to_chars cannot run out of
// room. No NUL is written: the view's length is the only end.
std::string_view number_text(std::uint32_t number, NumberDigits& digits) {
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

// Nothing here checks bounds: `person` must point at enough bytes to hold the place's offset plus
// its size.
std::string_view record_field(const std::uint8_t* person, FieldPlace place) {
  const char* first = reinterpret_cast<const char*>(person) + place.offset;
  return trimmed(field_text(std::span<const char>(first, place.size)));
}

std::string_view record_field(const PersonBytes& person, FieldPlace place) {
  return record_field(person.data(), place);
}

std::string_view column_value(const std::uint8_t* person, const ExportColumn& column,
                              NumberDigits& digits) {
  if (column.kind == ExportColumn::Kind::text) return record_field(person, column.place);
  return count_value(person[column.place.offset], digits);
}

std::string_view column_value(const PersonBytes& person, const ExportColumn& column,
                              NumberDigits& digits) {
  return column_value(person.data(), column, digits);
}

std::uint16_t count_number(std::uint8_t byte) {
  // The sign is extended before the widening: 5 stays 5, but 0xFF becomes -1 and then 65535.
  return static_cast<std::uint16_t>(static_cast<std::int8_t>(byte));
}

std::string_view count_value(std::uint8_t byte, NumberDigits& digits) {
  if (byte == 0) return {};
  return number_text(count_number(byte), digits);
}

std::string name_from_caption(std::string_view caption) {
  std::string name;
  // A gap is only remembered, and written when the next letter or digit comes. So " & " gives one
  // underscore, and marks at either end give none.
  bool gap = false;
  for (char c : caption) {
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b)) {
      if (gap && !name.empty()) name += '_';
      name += static_cast<char>(std::tolower(b));
      gap = false;
    } else {
      gap = true;
    }
  }
  return name;
}
