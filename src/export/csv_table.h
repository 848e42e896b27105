#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/census_pages.h"
#include "export/export_persons.h"
#include "export/year_columns.h"

// CSV (RFC 4180) in UTF-8 with CR LF line ends: a header row naming the
// common columns, then the year's own, then person_id, and one row per
// entry; from several databases, a column `database` first. A field
// holding a comma, a quote or a line break is quoted, its quotes doubled.

// The header row, after a byte-order mark when `bom`.
void append_csv_header(std::string& out, const YearColumns& columns, bool bom,
                       bool named_databases);

// Formats the rows of pages into a block of its own; one for each thread
// that formats.
class CsvRows {
 public:
  // Empties the block.
  void clear() { size_ = 0; }
  void add_page(const CensusPage& page, const ExportPersons& persons);
  std::string_view text() const { return {block_.get(), size_}; }

  // One cell of a row, or a run of cells whose values are the page's:
  // where its value comes from. A text field that an earlier cell of the
  // row shows already (the names, common and the year's) is a repeat of it.
  struct Cell {
    enum class Kind { page, entry_no, slot, text, count, repeat };
    Kind kind;
    std::size_t first, end;  // for Kind::page, the common columns of the run;
                             // for Kind::repeat, `first` is the earlier cell
    FieldPlace place;        // for Kind::text, Kind::count and Kind::repeat
  };

 private:
  // Makes room for `bytes` more.
  char* reserve(std::size_t bytes);
  // The cells of a row of the year, worked out once.
  const std::vector<Cell>& cells(const YearColumns& columns);

  std::vector<std::pair<const YearColumns*, std::vector<Cell>>> cells_;
  // Where each cell of the row being written begins.
  std::vector<const char*> starts_;

  std::unique_ptr<char[]> block_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};
