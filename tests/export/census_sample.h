#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A database holding one page of every census year, its fields typed the
// way transcribers type them: commas, quotes, a line break, every letter of
// code page 437, padding on both sides. Written byte by byte at the offsets
// of the year's tables, with what an export must give back for each field
// kept beside it in UTF-8.
struct SampleEntry {
  std::uint32_t record;
  int slot;  // 1-based
  std::string surname, given_names, soundex;
  // The year's own columns in the order of its form (a population year's
  // lettered columns; a household year's fields after the names).
  std::vector<std::string> columns;
};

struct SamplePage {
  int year;
  std::uint16_t header_no;
  // The header fields by their names; empty where the year's form lacks
  // the field (whatever the record holds there).
  std::map<std::string, std::string> fields;
  std::vector<SampleEntry> entries;
};

struct CensusSample {
  std::vector<SamplePage> pages;  // in census order: by year
  std::uint32_t persons = 0;
};

// Writes the database into `directory` (which exists).
CensusSample write_census_sample(const std::string& directory);

// The values a population entry gets in its age, sex and relationship
// columns, entry by entry.
inline const std::vector<std::string> kSampleAges = {"45", "3/12", "abt 5"};
inline const std::vector<std::string> kSampleSexes = {"M", "F", "X"};
inline const std::vector<std::string> kSampleRelations = {"Head", "Wife", "Son"};
