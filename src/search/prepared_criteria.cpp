#include "search/prepared_criteria.h"

#include <cstring>

#include "search/record_text.h"
#include "search/text_match.h"
#include "store/soundex.h"
#include "text/cp437_letters.h"
#include "text/text_routines.h"

namespace {
// The text as typed, or nothing when it is blank.
std::string as_typed(const char* text) {
  return is_blank(std::string_view(text)) ? std::string() : std::string(text);
}

// Folded, or nothing when it is blank: the form of the criteria compared
// with a whole field.
std::string as_whole(const char* text) {
  return fold_letters(as_typed(text));
}

// Trimmed and folded: the form of the criteria found inside a field.
std::string as_substring(const char* text) {
  std::string trimmed(text);
  trim_right(trimmed.data());
  return fold_letters(trimmed.c_str());
}

std::string surname_code_of(const char* surname) {
  char code[kSoundexSize];
  soundex_code(surname, code);
  return code;
}

// Each test reads its field only when its criterion is given: most
// criteria are blank, and the scan runs over every record.
bool passes_equal(const std::string& wanted, const std::uint8_t* record, FieldPlace place) {
  return wanted.empty() || same_letters(record_text(record, place), wanted);
}

bool passes_exact(const std::string& wanted, const std::uint8_t* record, FieldPlace place) {
  return wanted.empty() || record_text(record, place) == wanted;
}

bool passes_inside(const std::string& wanted, const std::uint8_t* record, FieldPlace place) {
  return wanted.empty() || contains_letters(record_text(record, place), wanted);
}

bool passes_neighbors(const std::string& wanted, const std::uint8_t* header) {
  return wanted.empty() || contains_letters(record_text(header, kHeaderNeighbors[0]), wanted) ||
         contains_letters(record_text(header, kHeaderNeighbors[1]), wanted);
}
// A code stored beside a surname with an accented letter may predate the
// folding of accents (MÜ46 for MÜLLER), and such a code never equals one
// made since: where it differs, the surname is coded anew.
bool passes_code(const std::string& wanted, const std::uint8_t* person) {
  if (passes_equal(wanted, person, kPersonSoundex)) return true;
  const std::string_view surname = record_text(person, kPersonSurname);
  // A code begins with its surname's first letter as folded: a surname
  // that begins with another is not coded anew, nor even looked through.
  if (surname.empty()) return false;
  const std::string_view first = fold_letter(surname.front());
  if (!first.empty() && first.front() != wanted.front()) return false;
  return has_accented_letter(surname) && surname_code_of(std::string(surname).c_str()) == wanted;
}
}  // namespace

PreparedCriteria prepare_criteria(const SearchCriteria& criteria) {
  PreparedCriteria p;
  p.state = as_whole(criteria.state);
  p.county = as_whole(criteria.county);
  p.page_no = as_typed(criteria.page_no);
  p.year = as_typed(criteria.year);
  p.neighbors = as_substring(criteria.neighbors);
  p.notes = as_substring(criteria.notes);
  p.other_names = as_substring(criteria.other_names);
  if (soundex_requested(criteria)) {
    p.surname_code = as_whole(surname_code_of(criteria.surname).c_str());
  } else {
    p.surname = as_whole(criteria.surname);
  }
  return p;
}

bool has_entry_criteria(const PreparedCriteria& criteria) {
  return !criteria.surname.empty() || !criteria.other_names.empty() ||
         !criteria.surname_code.empty();
}

bool header_matches(const PreparedCriteria& c, HeaderView header) {
  const std::uint8_t* h = header.data();
  return passes_equal(c.state, h, kHeaderState) && passes_neighbors(c.neighbors, h) &&
         passes_inside(c.notes, h, kHeaderNotes) && passes_equal(c.county, h, kHeaderCounty) &&
         passes_exact(c.page_no, h, kHeaderPrintedPageNo) && passes_exact(c.year, h, kHeaderYear);
}

bool entry_matches(const PreparedCriteria& c, PersonView person) {
  const std::uint8_t* p = person.data();
  return passes_equal(c.surname, p, kPersonSurname) &&
         passes_inside(c.other_names, p, kPersonOtherNames) && passes_code(c.surname_code, p);
}
