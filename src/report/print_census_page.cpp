#include "report/print_census_page.h"

#include "schedules/census_years.h"
#include "schedules/household/household_print.h"
#include "schedules/population/page_box.h"
#include "store/header_file.h"

void append_census_page(std::string& out, const OpenDatabase& db, std::uint16_t n) {
  const HeaderRecord header = read_header(db.header_file, n);
  const CensusYear* year = find_census_year(header_year(header));
  if (year == nullptr) return;
  visit_schedule(
      *year, [&](const HouseholdSchedule& s) { append_transcription(out, db, s, header); },
      [&](const PopulationSchedule& s) { append_transcription(out, db, s, header); });
}

// The transcription is built whole and written at once.
void print_census_page(std::ostream& report, const OpenDatabase& db, std::uint16_t n) {
  // Each thread keeps the text's memory from page to page.
  thread_local std::string text;
  text.clear();
  append_census_page(text, db, n);
  report.write(text.data(), static_cast<std::streamsize>(text.size()));
}
