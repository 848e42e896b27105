#pragma once

#include <map>
#include <string>
#include <vector>

#include "schedules/census_years.h"
#include "store/header_field.h"

// A transcription held as text, to be written as a database: what a test
// makes one of, changes a field of, and compares.
struct TranscribedEntry {
  std::string surname;
  std::string given_names;
  // The year's own columns after the names, by their export names
  // ("e_age"); a count column holds its number.
  std::map<std::string, std::string> columns;
};

struct TranscribedPage {
  const CensusYear* year;
  std::map<HeaderField, std::string> header;
  std::vector<TranscribedEntry> entries;
};

using Transcription = std::vector<TranscribedPage>;

// The "truth": `pages` pages of `year` in census order, each with
// `entries` people (one household on a household year's page), every field
// the year has filled as its form would store it, every person named apart
// from every other.
Transcription truth(const CensusYear& year, int pages, int entries = 5);
// The same for every census year, one after another.
Transcription truth_of_every_year(int pages, int entries = 5);

// The text of the page number field a page is cited by.
std::string cited_page(const TranscribedPage& page);

// Writes the transcription as a database into `directory` (which exists):
// the scratch header, the pages in order, each page's entries after those
// of the page before.
void write_transcription(const std::string& directory, const Transcription& pages);
