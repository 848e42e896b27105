/*
 * Makes up census pages as text and turns them into the header and person records of a database.
 * truth() derives names and column values from a running person number, so the same arguments give
 * the same text each time. write_transcription() numbers headers and persons as it goes, and these
 * numbers tie the two files together: a header's slots list its entries' record numbers, and a
 * person record carries its header's number. Both sides of that link must be kept in step.
 */
#include "transcription.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "export/year_columns.h"
#include "store/header_record.h"
#include "store/person_record.h"
#include "store/soundex.h"

namespace {
using enum HeaderField;

const char* const kSurnames[] = {"SMITH",  "JONES",  "BROWN",    "MILLER", "DAVIS",   "WILSON",
                                 "MOORE",  "TAYLOR", "ANDERSON", "THOMAS", "JACKSON", "WHITE",
                                 "HARRIS", "MARTIN", "THOMPSON", "GARCIA", "CLARK",   "LEWIS"};
const char* const kGivenNames[] = {"John", "Mary", "William", "Sarah", "James", "Anna", "George"};

// Fills `field` as a form stores it: the text padded to its width, a NUL.
void put(std::span<char> field, std::string_view text) {
  // One place is kept for the NUL, so a field of 10 takes at most 9 characters; longer text throws
  // instead of being cut.
  if (text.size() + 1 > field.size()) throw std::invalid_argument("too long: " + std::string(text));
  std::fill(field.begin(), field.end() - 1, ' ');
  std::copy(text.begin(), text.end(), field.begin());
  field.back() = '\0';
}

// Keeps the end of a text that is too long, since the last digits are what tell numbers apart:
// "1234" in a width of 2 gives "34".
std::string fitted(std::string text, std::size_t width) {
  return text.size() <= width ? text : text.substr(text.size() - width);
}

std::string header_text(HeaderField field, int page, std::size_t width) {
  switch (field) {
    case state:
      return "IL";
    case county:
      return "Adams";
    case district:
      return "Vernon";
    case date:
      return fitted("June 1", width);
    case written_page_no:
    case printed_page_no:
    case sheet_no:
      return std::to_string(10 + page);
    default:
      return fitted("h" + std::to_string(static_cast<int>(field)), width);
  }
}

// Person 3 at index 2 gives 6 in a count column, (3 + 2) % 9 + 1, and 23 in a text column, 3 * 7 +
// 2. Counts stay within 1 to 9. A case-free column gets a C in front, "C23", which is lost again
// if the width is only 2.
std::string column_text(const ExportColumn& c, int person, int index) {
  if (c.kind == ExportColumn::Kind::count) return std::to_string((person + index) % 9 + 1);
  std::string text = fitted(std::to_string(person * 7 + index), c.place.size - 1);
  if (c.case_free) text = fitted("C" + text, c.place.size - 1);
  return text;
}

HeaderRecord header_record(const TranscribedPage& page, std::uint32_t first_record) {
  HeaderRecord h{};
  const std::string year = std::to_string(page.year->year);
  // The extra byte copied is the terminating NUL.
  std::memcpy(h.year, year.c_str(), year.size() + 1);
  for (const auto& [field, text] : page.header) put(header_field(h, field), text);
  for (std::size_t i = 0; i < page.entries.size(); ++i) {
    // With first_record 6, five entries fill the slots with 6 to 10. The slots after them stay 0,
    // which is no entry's number because records count from 1.
    h.person_slots[i] = first_record + static_cast<std::uint32_t>(i);
  }
  return h;
}

PersonRecord person_record(const TranscribedPage& page, const TranscribedEntry& e,
                           std::uint16_t header_no) {
  PersonRecord p{};
  p.header_no = header_no;
  put(p.surname, e.surname);
  put(p.other_names, e.given_names);
  // Comes after the surname is stored, since the code is worked out from the field itself. A
  // mistyped surname thus gets the code of its mistyped form.
  soundex_code(p.surname, p.soundex);
  for (const ExportColumn& c : year_columns(*page.year).columns) {
    const auto found = e.columns.find(c.name);
    // A column the entry does not name keeps its zero bytes. This also passes over the name
    // columns, which truth() leaves out and whose places lie before the details.
    if (found == e.columns.end()) continue;
    // A column's offset counts from the start of the record, while `details` begins at
    // kPersonDetails.offset.
    char* first = p.details.data() + (c.place.offset - kPersonDetails.offset);
    if (c.kind == ExportColumn::Kind::count) {
      *first = static_cast<char>(std::stoi(found->second));
    } else {
      put(std::span<char>(first, c.place.size), found->second);
    }
  }
  return p;
}

template <typename Bytes>
void append(std::ofstream& out, const Bytes& bytes) {
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

// `year` must be the element of census_years() itself, not a copy: its position there is found by
// subtracting addresses, and each page keeps its address.
Transcription truth(const CensusYear& year, int pages, int entries) {
  Transcription all;
  const YearColumns& columns = year_columns(year);
  const int people = columns.household ? 1 : entries;
  // Apart from the people of every other year too.
  int person = static_cast<int>(&year - census_years().data()) * pages * people;
  for (int n = 0; n < pages; ++n) {
    TranscribedPage page{&year, {}, {}};
    for (const HeaderFormLine& line : year.form->lines) {
      const std::size_t width = header_field(HeaderRecord{}, line.field).size() - 1;
      page.header[line.field] = header_text(line.field, n, width);
    }
    for (int e = 0; e < people; ++e, ++person) {
      // Person 20 is "BROWNB", "George U": surname 20 % 18 with letter 20 / 18, given name 20 % 7
      // with letter 20 % 26. A surname comes round again after 18 * 26 = 468 people.
      TranscribedEntry entry{std::string(kSurnames[person % std::size(kSurnames)]) +
                                 std::string(1, static_cast<char>('A' + person / 18 % 26)),
                             std::string(kGivenNames[person % std::size(kGivenNames)]) + " " +
                                 std::string(1, static_cast<char>('A' + person % 26)),
                             {}};
      int index = 0;
      for (const ExportColumn& c : columns.columns) {
        // A population year's columns A and B are the names themselves.
        if (c.place.offset < kPersonDetails.offset) continue;
        entry.columns[c.name] = column_text(c, person, index++);
      }
      page.entries.push_back(entry);
    }
    all.push_back(page);
  }
  return all;
}

Transcription truth_of_every_year(int pages, int entries) {
  Transcription all;
  for (const CensusYear& year : census_years()) {
    const Transcription of_year = truth(year, pages, entries);
    all.insert(all.end(), of_year.begin(), of_year.end());
  }
  return all;
}

// The order of the fields decides the citation, and the tests match this text against the page the
// comparison cites. A page with none of the three filled gives an empty text.
std::string cited_page(const TranscribedPage& page) {
  for (HeaderField field : {sheet_no, written_page_no, printed_page_no}) {
    const auto found = page.header.find(field);
    if (found != page.header.end() && !found->second.empty()) return found->second;
  }
  return {};
}

void write_transcription(const std::string& directory, const Transcription& pages) {
  std::ofstream headers(directory + "/rol$head.dta", std::ios::binary);
  std::ofstream persons(directory + "/rol$pers.dta", std::ios::binary);
  append(headers, encode_header(empty_header()));
  std::uint32_t next_record = 1;
  // The empty header takes number 1, so the first page's header is number 2.
  std::uint16_t header_no = 2;
  for (const TranscribedPage& page : pages) {
    // Written before the page's entries, while next_record is still the number of the first of
    // them.
    append(headers, encode_header(header_record(page, next_record)));
    for (const TranscribedEntry& e : page.entries) {
      append(persons, encode_person(person_record(page, e, header_no)));
      ++next_record;
    }
    ++header_no;
  }
  // A stream that has failed stays failed, so one check here covers the opening and the writes
  // above.
  if (!headers || !persons) throw std::runtime_error("cannot write " + directory);
}
