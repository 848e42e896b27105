/*
 * Generates a synthetic census database as two files of fixed-size records, headers and persons.
 * For each page a generator draws a census year, a place and the entries from one seeded random
 * sequence, and the page is encoded and written before the next is made. Pages and persons refer
 * to each other by record number, so the order of writing makes the references true: the scratch
 * header first, then persons in the order their pages name them. Each draw moves the shared
 * sequence on, so adding, dropping or reordering one changes the data after it.
 */
#include "large_database.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "schedules/census_years.h"
#include "store/database_file.h"
#include "store/header_field.h"
#include "store/header_record.h"
#include "store/open_database.h"
#include "store/person_record.h"
#include "store/soundex.h"

namespace {

struct State {
  std::string_view code;
  std::array<std::string_view, 4> counties;
};

// Madison stands under both AL and KY, so a county's name alone does not settle its state.
constexpr std::array<State, 6> kStates = {{
    {"AL", {"Autauga", "Baldwin", "Madison", "Mobile"}},
    {"NY", {"Albany", "Kings", "Monroe", "Ulster"}},
    {"OH", {"Adams", "Franklin", "Hamilton", "Ross"}},
    {"PA", {"Berks", "Chester", "Lancaster", "York"}},
    {"VA", {"Augusta", "Fairfax", "Henrico", "Loudoun"}},
    {"KY", {"Bourbon", "Fayette", "Jefferson", "Madison"}},
}};

// SMITH, SMYTH and SMITHE share S530; the others give the sort and the
// index a spread of letters.
constexpr std::array<std::string_view, 24> kSurnames = {
    "SMITH",    "SMYTH",  "SMITHE",   "JONES",  "JOHNSON", "BROWN",    "WILLIAMS", "MILLER",
    "DAVIS",    "WILSON", "ANDERSON", "TAYLOR", "THOMAS",  "MOORE",    "MARTIN",   "JACKSON",
    "THOMPSON", "WHITE",  "HARRIS",   "CLARK",  "LEWIS",   "ROBINSON", "WALKER",   "YOUNGBLOOD"};

constexpr std::array<std::string_view, 16> kOtherNames = {
    "John",     "Mary",  "William A", "Sarah",  "James",  "Elizabeth", "George", "Martha",
    "Thomas J", "Nancy", "Henry",     "Hannah", "Samuel", "Susan",     "Robert", "Ann"};

constexpr std::array<std::string_view, 6> kNeighbors = {
    "Mary Jones, Wm Brown", "Peter Clark",  "Widow Harris, John Lewis",
    "Abner Smith",          "Isaac Walker", "Jacob Miller, Eli Moore"};

// A fixed-width field as the forms leave it: the text padded with spaces
// to the width and a NUL.
void put_text(std::span<char> slot, std::string_view text) {
  // The last char is kept for the NUL, so longer text is cut to the width and empty text leaves a
  // field of spaces. The slot must hold at least one char.
  const std::size_t width = slot.size() - 1;
  std::fill(slot.begin(), slot.end() - 1, ' ');
  std::memcpy(slot.data(), text.data(), std::min(width, text.size()));
  slot.back() = '\0';
}

void put_number(std::span<char> slot, int value) {
  put_text(slot, std::to_string(value));
}

struct Page {
  HeaderRecord header{};
  std::vector<PersonRecord> persons;
};

class Generator {
 public:
  explicit Generator(LargeDatabaseKind kind) : kind_(kind) {}

  // Page `page` (from 0) and its entries, the first of them person record
  // `first_person`.
  Page page(int page, std::uint32_t first_person, int entries_per_page) {
    // The draws run year, state, page number, then the form's fields in line order, then the
    // entries. `pick(400)` gives 0 to 399, hence page numbers 1 to 400.
    const CensusYear& year = census_years()[pick(census_years().size())];
    Page made;
    HeaderRecord& h = made.header;
    put_number(h.year, year.year);
    const PagePlace place{kStates[pick(kStates.size())], 1 + static_cast<int>(pick(400))};
    // The form writes each of its fields, a blank one as spaces; the fields
    // of other years' forms stay zero.
    for (const HeaderFormLine& line : year.form->lines) {
      put_text(header_field(h, line.field), text_of(line.field, page, place));
    }
    // Header record 1 is the scratch header, so page 0 is record 2. The last page allowed, 65533,
    // becomes record 65535, the most a 16-bit number holds.
    made.persons =
        persons(static_cast<std::uint16_t>(page + 2), entry_count(year, entries_per_page));
    // Entries take consecutive person numbers: with `first_person` 25 and three entries, the slots
    // hold 25, 26 and 27. Slots beyond them stay zero.
    for (std::size_t slot = 0; slot < made.persons.size(); ++slot) {
      h.person_slots[slot] = first_person + static_cast<std::uint32_t>(slot);
    }
    return made;
  }

 private:
  // The entries of one page, no two of the same names: a page holds a
  // person once.
  std::vector<PersonRecord> persons(std::uint16_t header_no, int entries) {
    std::vector<PersonRecord> page;
    // One flag for each pairing of surname and other names, 24 * 16 = 384. A pairing already used
    // is drawn again; the loop ends because a page asks for at most 24. Draw 37 is surname 37 / 16
    // = 2, SMITHE, and other name 37 % 16 = 5, Elizabeth.
    std::vector<bool> used(kSurnames.size() * kOtherNames.size());
    while (page.size() < static_cast<std::size_t>(entries)) {
      const std::size_t names = pick(used.size());
      if (used[names]) continue;
      used[names] = true;
      PersonRecord& p = page.emplace_back();
      p.header_no = header_no;
      put_text(p.surname, kSurnames[names / kOtherNames.size()]);
      // Computed from the stored surname, so the surname must be filled in first.
      soundex_code(p.surname, p.soundex);
      put_text(p.other_names, kOtherNames[names % kOtherNames.size()]);
    }
    return page;
  }

  // What a page's fields are typed from: the state and the page's number,
  // written and printed alike.
  struct PagePlace {
    // Refers to an element of `kStates`, which lives as long as the program.
    const State& state;
    int page_no;
  };

  // An empty result is still written, as a field of spaces. The county, family number and
  // neighbors cases each use up a draw; the others do not.
  std::string text_of(HeaderField field, int page, const PagePlace& place) {
    switch (field) {
      case HeaderField::state:
        return std::string(place.state.code);
      case HeaderField::county:
        return std::string(place.state.counties[pick(place.state.counties.size())]);
      case HeaderField::printed_page_no:
        // Some page numbers are typed right-aligned: they must sort by their
        // digits all the same.
        return (page % 7 == 0 ? "  " : "") + std::to_string(place.page_no);
      case HeaderField::written_page_no:
        return std::to_string(place.page_no);
      case HeaderField::family_no:
        return std::to_string(1 + pick(60));
      case HeaderField::district:
        return "District 4";
      case HeaderField::date:
        return "June 1";
      case HeaderField::neighbors_1:
      case HeaderField::neighbors_2:
        return std::string(kNeighbors[pick(kNeighbors.size())]);
      case HeaderField::notes:
        return page % 11 == 0 ? "Illegible corner" : "";
      default:
        return "";
    }
  }

  // A household page of a sound database gets one entry, or none if none were asked for; a damaged
  // one fills it like a population page.
  int entry_count(const CensusYear& year, int entries_per_page) const {
    const bool household = std::holds_alternative<const HouseholdSchedule*>(year.schedule);
    if (!household || kind_ == LargeDatabaseKind::damaged) return entries_per_page;
    return std::min(entries_per_page, 1);
  }

  // The distribution includes both bounds, hence `count - 1`. `count` must not be zero, or the
  // subtraction wraps round to a huge bound.
  std::size_t pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }

  LargeDatabaseKind kind_;
  // The fixed seed starts each generator on the same sequence, so equal arguments draw equal data.
  std::mt19937 random_{1850};
};

// Replaces any file already at the path. A failed write leaves the stream in its failed state, so
// `write` does not check, and `finish` reports it after closing has flushed the buffer. Without
// `finish`, such a failure would go unreported.
class RecordWriter {
 public:
  explicit RecordWriter(const std::string& path)
      : path_(path), out_(path, std::ios::binary | std::ios::trunc) {
    check();
  }

  template <std::size_t N>
  void write(const std::array<std::uint8_t, N>& bytes) {
    out_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(N));
  }

  void finish() {
    out_.close();
    check();
  }

 private:
  void check() const {
    if (!out_) throw std::runtime_error("cannot write " + path_);
  }

  std::string path_;
  std::ofstream out_;
};

}  // namespace

void make_large_database(const std::string& directory, int pages, int entries_per_page,
                         LargeDatabaseKind kind) {
  // The scratch header takes one of the records a header file can hold, hence the + 1. Negative
  // values are ruled out before the casts, which would turn them into large ones.
  if (pages < 0 || static_cast<std::uint64_t>(pages) + 1 > kMaxHeaderCount ||
      entries_per_page < 0 || static_cast<std::size_t>(entries_per_page) > kPersonSlotCount) {
    throw std::invalid_argument("a header file holds at most 65534 pages of 24 entries");
  }
  RecordWriter headers(header_file_path(directory));
  RecordWriter persons(person_file_path(directory));
  Generator generate(kind);
  headers.write(encode_header(empty_header()));
  // Advances by the entries really made, not by `entries_per_page`: a page of 24 and then a
  // household page of one start at 1 and 25, and the page after them at 26.
  std::uint32_t next_person = 1;
  for (int page = 0; page < pages; ++page) {
    const Page made = generate.page(page, next_person, entries_per_page);
    headers.write(encode_header(made.header));
    for (const PersonRecord& person : made.persons) persons.write(encode_person(person));
    next_person += static_cast<std::uint32_t>(made.persons.size());
  }
  headers.finish();
  persons.finish();
}
