#pragma once

#include <string>
#include <vector>

#include "link/link_entry.h"

// A person as a test writes one down: the entry's fields the linker reads,
// on a page of its own household numbering.
struct Written {
  int year;
  const char* surname;
  const char* given;
  char sex;
  double born;
  const char* birthplace = "IL";
  const char* relationship = "";
};

// The entries, one page each year and database, households numbered as
// given (`household` beside each), texts standardised as read.
std::vector<LinkEntry> entries_of(const std::vector<std::pair<int, Written>>& people);
