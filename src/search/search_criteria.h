#pragma once

// The ten fields of the criteria form, each its width + 1 bytes. A
// criterion is given when its text holds a character other than a space.
struct SearchCriteria {
  char state[3];
  char county[21];
  char page_no[6];
  char surname[21];
  char soundex_wanted[2];  // Y or y: compare Soundex codes instead of surnames
  char other_names[16];
  char year[5];
  char neighbors[21];
  char notes[21];
  char cancel[2];  // Y or y: leave without searching
};

// Every field filled with spaces, the way the form starts.
SearchCriteria blank_criteria();

bool cancel_requested(const SearchCriteria& criteria);
bool soundex_requested(const SearchCriteria& criteria);
