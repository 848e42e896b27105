#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// Families followed through the censuses of 1850 to 1920 the way they
// lived and were counted: born, married (a daughter leaving with her
// husband's surname, a son founding a household), dead, moved away, missed
// by the enumerator; and written down with the noise real enumerations
// have: ages misreported and heaped on 0 and 5, names spelt another way,
// nicknames and abbreviations, birthplaces written differently, letters
// mistyped in transcription. Each census year is written as a database,
// with the person every entry is beside it.
struct SimulatedCensuses {
  std::vector<int> years;
  std::vector<std::string> directories;  // by year, each a database
  // The person each entry is: by (database index, header_no, slot).
  std::map<std::tuple<std::size_t, std::uint16_t, std::size_t>, int> person;
  // The sex of each person, by id.
  std::vector<char> sex;
};

struct SimulationOptions {
  int households = 1500;  // of 1850
  unsigned seed = 1;
  // The census years written, all when empty.
  std::vector<int> years;
  // Whether each page is filled to its 24 entries, a household running on
  // to the next page as on the census's sheets, and at most this many pages
  // written; 0 for pages that never split a household, all written.
  int full_pages = 0;
};

// Simulates the households of 1850 and writes the databases into `root`
// (which exists).
SimulatedCensuses simulate_censuses(const std::string& root, const SimulationOptions& options);
