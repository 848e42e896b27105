#include "schedules/population/page_entries.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "schedules/population/person_columns.h"
#include "store/ditto_mark.h"
#include "store/named_records.h"
#include "store/person_file.h"
#include "store/person_layout.h"
#include "store/rollback_journal.h"
#include "store/soundex.h"
#include "store/text_field.h"
#include "text/text_routines.h"

namespace {
// A ditto mark stands for the surname above, as a blank surname does.
bool surname_left_blank(const PersonRecord& person) {
  return is_blank(person.surname) || is_ditto_mark(field_text(person.surname));
}

bool has_no_name(const PersonRecord& person) {
  return surname_left_blank(person) && is_blank(person.other_names);
}

// Closes up the loaded entries over the page's own that were left without
// a name; each entry keeps its slot value and standing as it moves up, and
// the slots after the last are cleared.
void remove_nameless_entries(PageEntries& page, HeaderRecord& header) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < page.loaded; ++i) {
    if (page.standing[i] == EntryStanding::own && has_no_name(page.entries[i])) continue;
    page.entries[kept] = page.entries[i];
    page.standing[kept] = page.standing[i];
    header.person_slots[kept] = header.person_slots[i];
    ++kept;
  }
  for (std::size_t i = kept; i < page.entries.size(); ++i) {
    if (i < page.loaded) page.entries[i] = PersonRecord{};
    page.standing[i] = EntryStanding::own;
    header.person_slots[i] = 0;
  }
  page.loaded = kept;
}

EntryStanding standing_of(const std::optional<PersonRecord>& person, const HeaderRecord& header,
                          std::size_t slot, std::uint16_t page_header) {
  if (!person) return EntryStanding::unreadable;
  if (person->header_no != page_header) return EntryStanding::foreign;
  const auto first = header.person_slots.begin();
  const auto named = first + static_cast<std::ptrdiff_t>(slot);
  if (std::find(first, named, *named) != named) return EntryStanding::repeated;
  return EntryStanding::own;
}

// The surname as it can be given to another entry: never past its field,
// even where a damaged record holds no NUL.
std::string surname_of(const PersonRecord& person) {
  constexpr std::size_t kSurnameWidth = kPersonSurname.size - 1;
  return std::string(field_text(person.surname).substr(0, kSurnameWidth));
}

// The ditto rule of the census pages: a blank surname, or a ditto mark,
// repeats the one above it.
void settle_surname(PersonRecord& person, std::string& remembered) {
  if (surname_left_blank(person)) {
    // The mark is cleared first, so that the bytes stored are those of a
    // surname left blank.
    fill_string(person.surname, static_cast<int>(sizeof person.surname) - 1, ' ');
    std::memcpy(person.surname, remembered.c_str(), remembered.size() + 1);
  }
  remembered = surname_of(person);
  soundex_code(person.surname, person.soundex);
}
// A page's new entries are saved all or none: when one cannot be appended,
// those appended before it are cut off the person file again and the page
// keeps only the entries it had.
void drop_new_entries(OpenDatabase& db, PageEntries& page, HeaderRecord& header,
                      std::size_t first_new, std::uint32_t count_before) {
  // A cut that fails leaves records no page names, which do no harm.
  (void)db.person_file.truncate(std::uint64_t{count_before} * kPersonRecordSize);
  db.person_count = count_before;
  for (std::size_t i = first_new; i < page.loaded; ++i) header.person_slots[i] = 0;
  page.loaded = first_new;
}
}  // namespace

PageEntries load_page_entries(const OpenDatabase& db, std::uint16_t header_no,
                              const HeaderRecord& header) {
  PageEntries page;
  page.header_no = header_no;
  for (const std::optional<PersonRecord>& person : read_page_entries(db.person_file, header)) {
    page.standing[page.loaded] = standing_of(person, header, page.loaded, header_no);
    page.entries[page.loaded++] = person.value_or(PersonRecord{});
  }
  page.remembered_surname = surname_of(page.entries[0]);
  return page;
}

StoreResult store_page_entries(OpenDatabase& db, const PopulationSchedule& s, PageEntries& page,
                               HeaderRecord& header) {
  for (PersonRecord& person : page.entries) finish_columns(s, person);
  remove_nameless_entries(page, header);
  StoreResult result;
  if ((result.error = begin_change(db))) return result;
  std::string remembered = page.remembered_surname;
  for (std::size_t i = 0; i < page.loaded; ++i) {
    if (page.standing[i] != EntryStanding::own) {
      if (!surname_left_blank(page.entries[i])) remembered = surname_of(page.entries[i]);
      continue;
    }
    settle_surname(page.entries[i], remembered);
    const std::error_code error =
        write_person(db.person_file, header.person_slots[i], page.entries[i]);
    if (!result.error) result.error = error;
  }
  const std::size_t first_new = page.loaded;
  const std::uint32_t count_before = db.person_count;
  for (std::size_t place = first_new; place < page.entries.size(); ++place) {
    PersonRecord& person = page.entries[place];
    if (has_no_name(person)) continue;
    if (person_file_full(db)) {
      ++result.refused;
      continue;
    }
    person.header_no = page.header_no;
    settle_surname(person, remembered);
    std::error_code error = pass_named_records(db);
    const std::uint32_t number = db.person_count + 1;
    if (!error) error = write_person(db.person_file, number, person);
    if (error) {
      if (!result.error) result.error = error;
      drop_new_entries(db, page, header, first_new, count_before);
      break;
    }
    header.person_slots[page.loaded++] = number;
    ++db.person_count;
  }
  return result;
}
