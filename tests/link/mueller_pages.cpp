/*
 * Builds the same family as it would stand in three censuses. One function fills a page from a
 * short list of people, and the others call it with ages ten years further on each time.
 */
#include "mueller_pages.h"

#include "export/year_columns.h"

TranscribedPage mueller_page(int year, const char* page, const std::vector<Mueller>& family) {
  const CensusYear& y = *find_census_year(year);
  TranscribedPage p{&y,
                    {{HeaderField::state, "IL"},
                     {HeaderField::county, "Adams"},
                     {HeaderField::printed_page_no, page}},
                    {}};
  for (const Mueller& person : family) {
    TranscribedEntry e{"MUELLER", person.given, {}};
    for (auto [name, value] :
         {std::pair{"sex", person.sex}, {"age", person.age}, {"birthplace", "NY"}}) {
      // The column is dereferenced at once, so the year must have sex, age and birthplace columns.
      e.columns[find_column(year_columns(y), name)->name] = value;
    }
    p.entries.push_back(e);
  }
  return p;
}

TranscribedPage mueller_1860() {
  return mueller_page(1860, "3", {{"John", "20", "M"}});
}

// Mary and Otto first appear here, so only John has an entry in 1860 to be linked to.
TranscribedPage mueller_1870() {
  return mueller_page(1870, "12", {{"John", "30", "M"}, {"Mary", "28", "F"}, {"Otto", "5", "M"}});
}

TranscribedPage mueller_1880() {
  return mueller_page(1880, "4", {{"John", "40", "M"}, {"Mary", "38", "F"}, {"Otto", "15", "M"}});
}
