#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/census_pages.h"
#include "export/export_output.h"
#include "export/year_columns.h"

// One census year's pages as CSV (RFC 4180) in UTF-8 with CR LF line ends:
// a header row naming the common columns and then the year's own, and one
// row per entry. A field holding a comma, a quote or a line break is
// quoted, its quotes doubled.
class CsvTable {
 public:
  // Writes the header row, after a byte-order mark when `bom`.
  CsvTable(ExportOutput& out, const YearColumns& columns, bool bom);

  // The rows of a page of the table's year.
  void add_page(const CensusPage& page);

 private:
  ExportOutput& out_;
  // The cells of the common columns whose values are the page's.
  std::vector<std::string> page_cells_;
};

// Appends `text` (code page 437) to `out` as one CSV field.
void append_csv_field(std::string& out, std::string_view text);
