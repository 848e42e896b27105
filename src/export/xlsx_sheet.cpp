/*
 * Fills one worksheet of a workbook from left to right and top to bottom, under a frozen row of
 * headings. `text`, `number` and `empty` each take the next cell of the row, `end_row` moves to
 * the next one, and `finish` comes last, since the filter's range and the column widths depend on
 * the rows written. The first failure is kept in `error_`; later writes are then skipped and
 * `finish` answers it.
 */
#include "export/xlsx_sheet.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "export/export_text.h"
#include "text/cp437.h"

namespace {
// Wider than this a column would hide its neighbours; the cell keeps all.
constexpr std::size_t kWidestColumn = 60;

// A workbook's XML cannot hold the control codes but a tab and a line
// break: the others are written as the glyph the PC screen shows for them.
bool shown_as_glyph(unsigned char byte) {
  return (byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F;
}

// Text between glyph bytes is passed on in runs. The loop goes one step past the end to write the
// last run: for "AB", 0x01, "C" it writes "AB" at 2, then the glyph, then "C" at 4.
void append_sheet_text(std::string& out, std::string_view cp437) {
  std::size_t from = 0;
  for (std::size_t i = 0; i <= cp437.size(); ++i) {
    if (i < cp437.size() && !shown_as_glyph(static_cast<unsigned char>(cp437[i]))) continue;
    append_export_text(out, cp437.substr(from, i - from));
    if (i < cp437.size()) out += cp437_to_utf8(cp437.substr(i, 1));
    from = i + 1;
  }
}

std::size_t characters_of(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so "é", two bytes in
    // UTF-8, counts as one.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}
}  // namespace

XlsxSheet::XlsxSheet(lxw_workbook* workbook, const std::string& name, lxw_format* bold,
                     const std::vector<std::string_view>& headings, std::uint32_t most_rows)
    : sheet_(workbook_add_worksheet(workbook, name.c_str())),
      most_rows_(most_rows),
      widths_(headings.size()) {
  if (!sheet_) {
    error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
    return;
  }
  for (std::size_t c = 0; c < headings.size(); ++c) {
    const std::string heading(headings[c]);
    if (error_ == 0) {
      error_ = worksheet_write_string(sheet_, 0, static_cast<lxw_col_t>(c), heading.c_str(), bold);
    }
    widths_[c] = characters_of(heading);
  }
  worksheet_freeze_panes(sheet_, 1, 0);
}

// Moves on even when the write was skipped. A row must not have more cells than there are
// headings, or this would index past `widths_`.
void XlsxSheet::fit(std::size_t characters) {
  std::size_t& width = widths_[column_];
  width = std::max(width, characters);
  ++column_;
}

void XlsxSheet::text(std::string_view cp437) {
  // The cell is left unwritten, but its column is still passed so that later values stay under
  // their headings.
  if (cp437.empty()) return empty();
  utf8_.clear();
  append_sheet_text(utf8_, cp437);
  if (error_ == 0) error_ = worksheet_write_string(sheet_, row_, column_, utf8_.c_str(), nullptr);
  fit(characters_of(utf8_));
}

void XlsxSheet::number(std::uint32_t n) {
  if (error_ == 0) error_ = worksheet_write_number(sheet_, row_, column_, n, nullptr);
  // The largest 32-bit number, 4294967295, has ten digits, so the conversion always fits; the
  // digits' count is the width.
  std::array<char, 12> digits;
  fit(static_cast<std::size_t>(std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr -
                               digits.data()));
}

void XlsxSheet::empty() {
  ++column_;
}

void XlsxSheet::end_row() {
  ++row_;
  column_ = 0;
}

int XlsxSheet::finish() {
  // Row 0 holds the headings and `row_` is the next free row: after three rows of data it is 4 and
  // the filter covers rows 0 to 3. With no data there is no filter.
  if (error_ == 0 && row_ > 1) {
    error_ =
        worksheet_autofilter(sheet_, 0, 0, row_ - 1, static_cast<lxw_col_t>(widths_.size() - 1));
  }
  // A widest text of 10 characters gives a width of 12, one of 75 gives 62.
  for (std::size_t c = 0; c < widths_.size() && error_ == 0; ++c) {
    // A character's width and room for the filter's arrow.
    const double width = static_cast<double>(std::min(widths_[c], kWidestColumn)) + 2;
    error_ = worksheet_set_column(sheet_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                  width, nullptr);
  }
  return error_;
}
