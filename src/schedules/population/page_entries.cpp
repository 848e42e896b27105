#include "schedules/population/page_entries.h"

#include <cstring>

#include "console/text_routines.h"
#include "schedules/population/person_columns.h"
#include "store/person_file.h"
#include "store/person_layout.h"
#include "store/soundex.h"
#include "store/text_field.h"

namespace {
bool has_no_name(const PersonRecord& person) {
  return is_blank(person.surname) && is_blank(person.other_names);
}

// Closes up the loaded entries over those left without a name; each entry
// keeps its slot value as it moves up.
void remove_nameless_entries(PageEntries& page, HeaderRecord& header) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < page.loaded; ++i) {
    if (has_no_name(page.entries[i])) continue;
    page.entries[kept] = page.entries[i];
    header.person_slots[kept] = header.person_slots[i];
    ++kept;
  }
  for (std::size_t i = kept; i < page.loaded; ++i) {
    page.entries[i] = PersonRecord{};
    header.person_slots[i] = 0;
  }
  page.loaded = kept;
}

// The ditto rule of the census pages: a blank surname repeats the one
// above it.
void settle_surname(PersonRecord& person, std::string& remembered) {
  if (is_blank(person.surname)) {
    std::memcpy(person.surname, remembered.c_str(), remembered.size() + 1);
  }
  remembered = person.surname;
  soundex_code(person.surname, person.soundex);
}
}  // namespace

PageEntries load_page_entries(const OpenDatabase& db, const HeaderRecord& header) {
  PageEntries page;
  for (const std::uint32_t slot : header.person_slots) {
    if (slot == 0) break;
    page.entries[page.loaded++] = read_person(db.person_file, slot);
  }
  constexpr std::size_t kSurnameWidth = kPersonSurname.size - 1;
  page.remembered_surname = field_text(page.entries[0].surname).substr(0, kSurnameWidth);
  return page;
}

int store_page_entries(OpenDatabase& db, const PopulationSchedule& s, PageEntries& page,
                       HeaderRecord& header) {
  for (PersonRecord& person : page.entries) finish_columns(s, person);
  remove_nameless_entries(page, header);
  std::string remembered = page.remembered_surname;
  for (std::size_t i = 0; i < page.loaded; ++i) {
    settle_surname(page.entries[i], remembered);
    write_person(db.person_file, header.person_slots[i], page.entries[i]);
  }
  int refused = 0;
  const std::size_t first_new = page.loaded;
  for (std::size_t place = first_new; place < page.entries.size(); ++place) {
    PersonRecord& person = page.entries[place];
    if (has_no_name(person)) continue;
    if (person_file_full(db)) {
      ++refused;
      continue;
    }
    const std::uint32_t number = db.person_count + 1;
    header.person_slots[page.loaded] = number;
    person.header_no = db.current_header;
    settle_surname(person, remembered);
    write_person(db.person_file, number, person);
    ++page.loaded;
    ++db.person_count;
  }
  return refused;
}
