#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "export/census_pages.h"
#include "export/export_persons.h"

// The workbook export (Office Open XML, for LibreOffice Calc and Excel): a
// sheet for each census year present, named by the year, with the CSV's
// columns (person_id the last), then a sheet "Pages" with every header
// field of every page; a year or the pages too many for one sheet go on over
// sheets "1880 (2)", "Pages (2)" and so on.
// Every typed value is a text cell, so that "045" and "3/12" stay as typed
// and every letter is kept; the numbers the program gives (header_no,
// entry_no, slot, year) and a household's tallies are numbers.
// The most rows a sheet holds, its headings' among them (Excel's limit).
inline constexpr std::uint32_t kMostSheetRows = 1'048'576;

struct XlsxRequest {
  const CensusYear* year;  // nullptr: every year
  std::string output;      // the workbook file, or "-" for standard output
  // A year or the pages with more rows go on over further sheets.
  std::uint32_t rows_per_sheet = kMostSheetRows;
  // Who the entries are; nullptr: every entry a person of its own.
  const ExportPersons* persons = nullptr;
};

// Answers the exit code; "-" goes to `out`, messages to `err`, what was
// read to `pass`.
int export_xlsx(const ExportDatabases& dbs, const XlsxRequest& request, std::ostream& out,
                std::ostream& err, CensusPass& pass);
