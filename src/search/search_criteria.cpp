/*
 * Makes the blank criteria form and reads its two yes-or-no fields, where a character other than Y
 * or y counts as no.
 */
#include "search/search_criteria.h"

#include "text/text_routines.h"

namespace {
template <int N>
void blank(char (&field)[N]) {
  // The last byte is left for the terminator: state[3] takes two spaces.
  fill_string(field, N - 1, ' ');
}

bool is_yes(char c) {
  return c == 'Y' || c == 'y';
}
}  // namespace

SearchCriteria blank_criteria() {
  SearchCriteria c;
  blank(c.state);
  blank(c.county);
  blank(c.page_no);
  blank(c.surname);
  blank(c.soundex_wanted);
  blank(c.other_names);
  blank(c.year);
  blank(c.neighbors);
  blank(c.notes);
  blank(c.cancel);
  return c;
}

bool cancel_requested(const SearchCriteria& criteria) {
  return is_yes(criteria.cancel[0]) && criteria.cancel[1] == '\0';
}

bool soundex_requested(const SearchCriteria& criteria) {
  return is_yes(criteria.soundex_wanted[0]);
}
