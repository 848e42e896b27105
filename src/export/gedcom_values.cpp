/*
 * Turns what was typed on a census page into GEDCOM dates, ages and state names. Small parsers
 * report failure as -1 instead of throwing, and the public functions check ranges before they use
 * a number. What cannot be read falls back: a date to the year's census day, an age to an empty
 * string, a state to its code as typed.
 */
#include "export/gedcom_values.h"

#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace {
// Serves both to read a month and to write it, so the entries must stay three capitals long and in
// calendar order: the index plus one is the month.
constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<int, 12> kMonthDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct State {
  std::string_view code;
  std::string_view name;
};

constexpr State kStates[] = {
    {"AL", "Alabama"},
    {"AK", "Alaska"},
    {"AZ", "Arizona"},
    {"AR", "Arkansas"},
    {"CA", "California"},
    {"CO", "Colorado"},
    {"CT", "Connecticut"},
    {"DE", "Delaware"},
    {"DC", "District of Columbia"},
    {"FL", "Florida"},
    {"GA", "Georgia"},
    {"HI", "Hawaii"},
    {"ID", "Idaho"},
    {"IL", "Illinois"},
    {"IN", "Indiana"},
    {"IA", "Iowa"},
    {"KS", "Kansas"},
    {"KY", "Kentucky"},
    {"LA", "Louisiana"},
    {"ME", "Maine"},
    {"MD", "Maryland"},
    {"MA", "Massachusetts"},
    {"MI", "Michigan"},
    {"MN", "Minnesota"},
    {"MS", "Mississippi"},
    {"MO", "Missouri"},
    {"MT", "Montana"},
    {"NE", "Nebraska"},
    {"NV", "Nevada"},
    {"NH", "New Hampshire"},
    {"NJ", "New Jersey"},
    {"NM", "New Mexico"},
    {"NY", "New York"},
    {"NC", "North Carolina"},
    {"ND", "North Dakota"},
    {"OH", "Ohio"},
    {"OK", "Oklahoma"},
    {"OR", "Oregon"},
    {"PA", "Pennsylvania"},
    {"RI", "Rhode Island"},
    {"SC", "South Carolina"},
    {"SD", "South Dakota"},
    {"TN", "Tennessee"},
    {"TX", "Texas"},
    {"UT", "Utah"},
    {"VT", "Vermont"},
    {"VA", "Virginia"},
    {"WA", "Washington"},
    {"WV", "West Virginia"},
    {"WI", "Wisconsin"},
    {"WY", "Wyoming"},
    {"IT", "Indian Territory"},
    {"DT", "Dakota Territory"},
    {"PR", "Puerto Rico"},
};

// The whole text must be a number: "12a", an empty text and one too large for an int all give -1.
// A minus sign is accepted, so callers have to test the range themselves.
int number(std::string_view text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc{} && end == text.data() + text.size() ? n : -1;
}

// Only the first three letters count, in any case, so "June", "JUN" and "jun" all give 6.
int month_of(std::string_view word) {
  if (word.size() < 3) return -1;
  std::string upper;
  for (char c : word.substr(0, 3))
    upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::size_t m = 0; m < kMonths.size(); ++m) {
    if (kMonths[m] == upper) return static_cast<int>(m) + 1;
  }
  return -1;
}

// The date's words and numbers, split at spaces, commas, dots and slashes.
std::vector<std::string_view> parts_of(std::string_view text, bool& slashes) {
  std::vector<std::string_view> parts;
  slashes = text.find('/') != std::string_view::npos;
  std::size_t from = 0;
  while (from < text.size()) {
    const auto end = text.find_first_of(" ,./-", from);
    // Separators in a row yield no empty part, so "June 7, 1880" splits into exactly three.
    if (end != from) parts.push_back(text.substr(from, end - from));
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  return parts;
}

bool valid_day(int day, int month) {
  return month >= 1 && month <= 12 && day >= 1 && day <= kMonthDays[month - 1];
}
}  // namespace

std::string census_date(std::string_view page_date, const CensusYear& census_year) {
  const int year = census_year.year;
  bool slashes = false;
  const auto parts = parts_of(page_date, slashes);
  int day = -1, month = -1;
  // The year must come last and be the census year itself; otherwise day and month stay -1 and
  // fail the check below.
  if (parts.size() == 3 && number(parts[2]) == year) {
    // Slashes mean month first: "6/7/1880" is 7 June. Without them the month must be a word,
    // looked for in the second place and then in the first, so "6-7-1880" falls back to the census
    // day.
    if (slashes) {
      month = number(parts[0]);
      day = number(parts[1]);
    } else if (month_of(parts[1]) > 0) {
      day = number(parts[0]);
      month = month_of(parts[1]);
    } else {
      month = month_of(parts[0]);
      day = number(parts[1]);
    }
  }
  if (!valid_day(day, month)) return std::string(census_year.census_day);
  return std::to_string(day) + " " + std::string(kMonths[static_cast<std::size_t>(month - 1)]) +
         " " + std::to_string(year);
}

std::string gedcom_age(std::string_view age) {
  // A fraction such as "3/12" fails here, as the slash is left over after the 3, and goes on to
  // the months below.
  if (const int years = number(age); years >= 0 && !age.empty()) {
    return std::to_string(years) + "y";
  }
  const auto slash = age.find('/');
  if (slash == std::string_view::npos || number(age.substr(slash + 1)) != 12) return {};
  const int months = number(age.substr(0, slash));
  // Twelfths from 0 to 11 become months; "12/12" gives an empty age.
  return months >= 0 && months < 12 ? std::to_string(months) + "m" : std::string{};
}

std::string state_name(std::string_view code) {
  for (const State& s : kStates) {
    // The match is exact, so a code in small letters comes back unchanged.
    if (s.code == code) return std::string(s.name);
  }
  return std::string(code);
}
