#include "large_database.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <span>
#include <stdexcept>
#include <string_view>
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
  const std::size_t width = slot.size() - 1;
  std::fill(slot.begin(), slot.end() - 1, ' ');
  std::memcpy(slot.data(), text.data(), std::min(width, text.size()));
  slot.back() = '\0';
}

void put_number(std::span<char> slot, int value) {
  put_text(slot, std::to_string(value));
}

class Generator {
 public:
  HeaderRecord header(int page, std::uint32_t first_person, int entries) {
    HeaderRecord h{};
    put_text(h.year, census_year_texts()[pick(census_year_texts().size())]);
    const State& state = kStates[pick(kStates.size())];
    put_text(header_field(h, HeaderField::state), state.code);
    put_text(header_field(h, HeaderField::county), state.counties[pick(state.counties.size())]);
    const int page_no = 1 + static_cast<int>(pick(400));
    // Some page numbers are typed right-aligned: they must sort by their
    // digits all the same.
    const std::string page_text = (page % 7 == 0 ? "  " : "") + std::to_string(page_no);
    put_text(header_field(h, HeaderField::printed_page_no), page_text);
    put_number(header_field(h, HeaderField::written_page_no), page_no);
    put_number(header_field(h, HeaderField::family_no), 1 + static_cast<int>(pick(60)));
    put_text(header_field(h, HeaderField::district), "District 4");
    put_text(header_field(h, HeaderField::date), "June 1");
    put_text(header_field(h, HeaderField::neighbors_1), kNeighbors[pick(kNeighbors.size())]);
    put_text(header_field(h, HeaderField::neighbors_2), kNeighbors[pick(kNeighbors.size())]);
    put_text(header_field(h, HeaderField::notes), page % 11 == 0 ? "Illegible corner" : "");
    for (int slot = 0; slot < entries; ++slot) {
      h.person_slots[static_cast<std::size_t>(slot)] =
          first_person + static_cast<std::uint32_t>(slot);
    }
    return h;
  }

  PersonRecord person(std::uint16_t header_no) {
    PersonRecord p{};
    p.header_no = header_no;
    put_text(p.surname, kSurnames[pick(kSurnames.size())]);
    soundex_code(p.surname, p.soundex);
    put_text(p.other_names, kOtherNames[pick(kOtherNames.size())]);
    return p;
  }

 private:
  std::size_t pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }

  std::mt19937 random_{1850};
};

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

void make_large_database(const std::string& directory, int pages, int entries_per_page) {
  if (pages < 0 || static_cast<std::uint64_t>(pages) + 1 > kMaxHeaderCount ||
      entries_per_page < 0 || static_cast<std::size_t>(entries_per_page) > kPersonSlotCount) {
    throw std::invalid_argument("a header file holds at most 65534 pages of 24 entries");
  }
  RecordWriter headers(header_file_path(directory));
  RecordWriter persons(person_file_path(directory));
  Generator generate;
  headers.write(encode_header(empty_header()));
  std::uint32_t next_person = 1;
  for (int page = 0; page < pages; ++page) {
    const auto header_no = static_cast<std::uint16_t>(page + 2);
    headers.write(encode_header(generate.header(page, next_person, entries_per_page)));
    for (int entry = 0; entry < entries_per_page; ++entry) {
      persons.write(encode_person(generate.person(header_no)));
    }
    next_person += static_cast<std::uint32_t>(entries_per_page);
  }
  headers.finish();
  persons.finish();
}
