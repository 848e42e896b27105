/*
 * Writes a database with one page for each census year and keeps, beside every field written, the
 * UTF-8 text expected back. Header fields get fixed or computed values; entry fields mostly get
 * text from one TextSource, which runs on from field to field and year to year. For each year the
 * entries are filled first, since they put their record numbers into the page's slots, and only
 * then is the header appended. Record numbers are positions in the files, so records must be
 * appended in the order they are numbered.
 */
#include "census_sample.h"

#include <fstream>
#include <utility>

#include "schedules/census_years.h"
#include "schedules/headers/header_form.h"
#include "schedules/household/household_schedule.h"
#include "schedules/population/population_schedule.h"
#include "store/header_field.h"

namespace {
// Code page 437 bytes 0x80 to 0xA5 (its accented letters and the signs
// among them), then 0xAB and 0xE1, as UTF-8.
const std::vector<std::string> kHighLetters = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å", "É", "æ", "Æ",
    "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", "á", "í", "ó", "ú", "ñ", "Ñ"};

// One character: its byte and its UTF-8.
using Char = std::pair<char, std::string>;

// The pool mixes characters that CSV has to quote (comma, quote mark, line feed) with every letter
// of the table. A comma follows each seventh letter, so commas also turn up among the high bytes.
// It comes to 70 characters: 25 plain ones, 38 letters, 5 commas and the last 2.
std::vector<Char> sample_pool() {
  std::vector<Char> pool;
  for (char c : std::string("Smith, \"Jack\"\nsaid @home ")) pool.push_back({c, std::string(1, c)});
  for (std::size_t i = 0; i < kHighLetters.size(); ++i) {
    pool.push_back({static_cast<char>(0x80 + i), kHighLetters[i]});
    if (i % 7 == 6) pool.push_back({',', ","});
  }
  pool.push_back({static_cast<char>(0xAB), "½"});
  pool.push_back({static_cast<char>(0xE1), "ß"});
  return pool;
}

// Takes `width` characters from the pool, going round; answers the bytes
// and the UTF-8 of what an export shows (the same without the spaces at
// either end).
class TextSource {
 public:
  // The position is kept between calls, so the next field goes on where the last one stopped. The
  // first call with width 7 gives the bytes "Smith, " and the shown text "Smith,". Characters are
  // kept as separate strings because one byte can become several in UTF-8, while the width counts
  // bytes of the record.
  std::pair<std::string, std::string> next(int width) {
    std::string bytes;
    std::vector<std::string> chars;
    for (int i = 0; i < width; ++i) {
      const Char& c = pool_[at_++ % pool_.size()];
      bytes += c.first;
      chars.push_back(c.second);
    }
    std::size_t first = 0, last = chars.size();
    while (first < last && chars[first] == " ") ++first;
    while (last > first && chars[last - 1] == " ") --last;
    std::string shown;
    for (std::size_t i = first; i < last; ++i) shown += chars[i];
    return {bytes, shown};
  }

 private:
  std::vector<Char> pool_ = sample_pool();
  std::size_t at_ = 0;
};

// Cuts or pads the text to exactly `width` bytes, so the replacement never changes the record's
// length, then puts a zero byte after it. The record must therefore reach at least to offset +
// width. The year 1850 at offset 2 with width 4 fills bytes 2 to 5 and sets byte 6 to zero.
void put_text(std::string& record, int offset, int width, const std::string& bytes) {
  std::string value = bytes.substr(0, static_cast<std::size_t>(width));
  value.resize(static_cast<std::size_t>(width), ' ');
  record.replace(static_cast<std::size_t>(offset), value.size(), value);
  record[static_cast<std::size_t>(offset + width)] = '\0';
}

// `slot` counts from 0 here, unlike SampleEntry::slot. The number is stored low byte first in four
// bytes from 399 on: slot 1 with record 5 sets bytes 403 to 406 to 5, 0, 0, 0.
void put_slot(std::string& header, int slot, std::uint32_t record) {
  for (int i = 0; i < 4; ++i) {
    header[static_cast<std::size_t>(399 + slot * 4 + i)] = static_cast<char>(record >> (8 * i));
  }
}

// The number of the page the entry belongs to goes into bytes 4 and 5, low byte first: 300 is
// stored as 0x2C, 0x01.
std::string person_record(std::uint16_t header_no) {
  std::string bytes(170, '\0');
  bytes[4] = static_cast<char>(header_no & 0xFF);
  bytes[5] = static_cast<char>(header_no >> 8);
  return bytes;
}

struct HeaderPlace {
  const char* name;
  HeaderField field;
  int offset, width;
};

// Each field is followed by one zero byte, so the next offset is offset + width + 1: 7 + 5 + 1
// gives 13 for the district. The last field, notes, ends with its zero at 398, just before the
// slots at 399.
const HeaderPlace kHeaderPlaces[] = {
    {"written_page_no", HeaderField::written_page_no, 7, 5},
    {"district", HeaderField::district, 13, 20},
    {"county", HeaderField::county, 34, 20},
    {"state", HeaderField::state, 55, 2},
    {"post_office_or_city", HeaderField::post_office_or_city, 58, 20},
    {"ward", HeaderField::ward, 79, 5},
    {"institution", HeaderField::institution, 85, 20},
    {"date", HeaderField::date, 106, 15},
    {"supervisor_district", HeaderField::supervisor_district, 122, 5},
    {"enumeration_district", HeaderField::enumeration_district, 128, 5},
    {"sheet_no", HeaderField::sheet_no, 134, 5},
    {"enumerator", HeaderField::enumerator, 140, 15},
    {"street", HeaderField::street, 156, 20},
    {"house_no", HeaderField::house_no, 177, 5},
    {"dwelling_no", HeaderField::dwelling_no, 183, 5},
    {"family_no", HeaderField::family_no, 189, 5},
    {"printed_page_no", HeaderField::printed_page_no, 195, 5},
    {"neighbors_1", HeaderField::neighbors_1, 201, 65},
    {"neighbors_2", HeaderField::neighbors_2, 267, 65},
    {"notes", HeaderField::notes, 333, 65},
};

// The values must fit the widths in kHeaderPlaces, because the expected text is made from the
// uncut value. Fields without a text of their own get a number that changes with the year and the
// length of the name: ward in 1850 is 1850 % 97 + 4 = 11.
std::string header_value(const HeaderPlace& place, int year) {
  const std::string name = place.name;
  if (name == "state") return year % 20 == 0 ? "IL" : "NY";
  if (name == "county") return year % 20 == 0 ? "Sangamon" : "Albany";
  if (name == "district") return "Capital, \"East\"";
  if (name == "date") return year % 20 == 0 ? "7 Jun " + std::to_string(year) : "sometime";
  if (name == "notes") return "Ink faded, see \xAB";
  // The literal is split because the "a" after \xA4 would otherwise be read as one more hex digit.
  if (name == "neighbors_1")
    return "Brown; Pe\xA4"
           "a";
  if (name == "street") return "Main";
  if (name == "enumerator") return "Jas. Beck";
  return std::to_string(year % 97 + name.size());
}

// Translates just the two high bytes that header_value uses; a new one there needs its own case
// here.
std::string shown(const std::string& cp437) {
  std::string out;
  for (char c : cp437) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0xAB)
      out += "½";
    else if (b == 0xA4)
      out += "ñ";
    else
      out += c;
  }
  return out;
}

bool form_has(const CensusYear& year, HeaderField field) {
  for (const HeaderFormLine& line : year.form->lines) {
    if (line.field == field) return true;
  }
  return false;
}

// An empty answer means that the column has no fixed value, and fill_population then takes text
// from the pool.
std::string population_value(const PopulationColumn& column, std::size_t entry) {
  if (column.short_name == "age") return kSampleAges[entry];
  if (column.short_name == "sex") return kSampleSexes[entry];
  if (column.short_name == "relationship") return kSampleRelations[entry];
  return {};
}

void fill_population(const PopulationSchedule& s, std::size_t entry, TextSource& text,
                     std::string& record, SampleEntry& out) {
  for (const PopulationColumn& column : s.columns) {
    std::string bytes = population_value(column, entry), expected = bytes;
    if (bytes.empty()) std::tie(bytes, expected) = text.next(column.width);
    // The column at offset 6 holds the surname. Its pool text has already been taken by now, so
    // the position in the pool moves on by the column's width even though the text is replaced.
    if (column.offset == 6) {
      bytes = entry == 0 ? "M\x9ALLER"
                         : "PE\xA5"
                           "A";  // MÜLLER, PEÑA
      expected = entry == 0 ? "MÜLLER" : "PEÑA";
    }
    put_text(record, column.offset, column.width, bytes);
    if (column.offset == 6) out.surname = expected;
    if (column.offset == 32) out.given_names = expected;
    out.columns.push_back(expected);
  }
}

void fill_household(const HouseholdSchedule& s, TextSource& text, std::string& record,
                    SampleEntry& out) {
  int count = 0;
  for (const HouseholdField& field : s.fields) {
    if (field.kind == FieldKind::count) {
      // The values run 1, 2, 3, 4, 0, 6 and so on. The nonzero ones differ within a page, so
      // swapped columns are noticed, and a zero is expected to come back as an empty field.
      const int value = ++count % 5 == 0 ? 0 : count;  // some never entered
      record[static_cast<std::size_t>(field.offset)] = static_cast<char>(value);
      out.columns.push_back(value == 0 ? "" : std::to_string(value));
      continue;
    }
    auto [bytes, expected] = text.next(field.width);
    put_text(record, field.offset, field.width, bytes);
    if (field.kind == FieldKind::surname)
      out.surname = expected;
    else if (field.kind == FieldKind::other_names)
      out.given_names = expected;
    else
      out.columns.push_back(expected);
  }
}
}  // namespace

CensusSample write_census_sample(const std::string& directory) {
  CensusSample sample;
  // The file begins with a blank record, number 1; header_no is raised before use, so the first
  // year's page is record 2.
  std::string headers(495, '\0');
  std::string persons;
  TextSource text;
  std::uint16_t header_no = 1;
  for (const CensusYear& year : census_years()) {
    SamplePage page{year.year, ++header_no, {}, {}};
    std::string header(495, '\0');
    put_text(header, 2, 4, std::to_string(year.year));
    for (const HeaderPlace& place : kHeaderPlaces) {
      const std::string value = header_value(place, year.year);
      put_text(header, place.offset, place.width, value);
      page.fields[place.name] = form_has(year, place.field) ? shown(value) : "";
    }
    // Adds one person record and ties it to the page from both sides: the record carries the
    // header number, and slot `e` carries the record number. The count is raised first, so numbers
    // start at 1 and match the record's place in `persons`. The soundex is the same for all
    // entries and does not follow the surname.
    const auto add_entry = [&](std::size_t e, const auto& fill) {
      std::string record = person_record(header_no);
      SampleEntry entry{++sample.persons, static_cast<int>(e) + 1, {}, {}, "S530", {}};
      put_text(record, 27, 4, entry.soundex);
      fill(record, entry);
      put_slot(header, static_cast<int>(e), entry.record);
      persons += record;
      page.entries.push_back(entry);
    };
    visit_schedule(
        year,
        [&](const HouseholdSchedule& s) {
          add_entry(0, [&](std::string& record, SampleEntry& entry) {
            fill_household(s, text, record, entry);
          });
        },
        [&](const PopulationSchedule& s) {
          for (std::size_t e = 0; e < kSampleAges.size(); ++e) {
            add_entry(e, [&](std::string& record, SampleEntry& entry) {
              fill_population(s, e, text, record, entry);
            });
          }
        });
    headers += header;
    sample.pages.push_back(page);
  }
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // on return.
  std::ofstream(directory + "/rol$head.dta", std::ios::binary) << headers;
  std::ofstream(directory + "/rol$pers.dta", std::ios::binary) << persons;
  return sample;
}
