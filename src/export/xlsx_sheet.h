#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// One sheet of a workbook, written row by row from the top: a header row in
// bold that stays in view and filters the rows, then the rows. Every typed value is a text cell,
// so that a spreadsheet keeps "045" and "3/12" as typed; a number the
// program gives is a number. Each column is made as wide as its widest
// value (within reason) when the sheet is finished. The first failure is
// kept and every later write does nothing.
class XlsxSheet {
 public:
  XlsxSheet(lxw_workbook* workbook, const std::string& name, lxw_format* bold,
            const std::vector<std::string_view>& headings, std::uint32_t most_rows);

  // Whether it has its most rows, the headings' among them.
  bool full() const { return row_ >= most_rows_; }

  // A text of code page 437; empty text leaves the cell empty.
  void text(std::string_view cp437);
  void number(std::uint32_t n);
  void empty();
  // Ends the row; the next cell starts the row below.
  void end_row();
  // Sets the columns' widths and the filter; answers the first failure (0
  // for none).
  int finish();

 private:
  void fit(std::size_t characters);

  lxw_worksheet* sheet_;
  std::uint32_t most_rows_;
  std::uint32_t row_ = 1;
  std::uint16_t column_ = 0;
  std::vector<std::size_t> widths_;  // in characters, by column
  std::string utf8_;
  int error_ = 0;
};
