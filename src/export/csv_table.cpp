#include "export/csv_table.h"

#include "export/common_columns.h"
#include "export/export_text.h"

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool needs_quotes(std::string_view text) {
  return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t from = 0;;) {
    const auto quote = text.find('"', from);
    append_export_text(out, text.substr(from, quote - from));
    if (quote == std::string_view::npos) break;
    out += "\"\"";
    from = quote + 1;
  }
  out += '"';
}

void append_header_row(std::string& out, const YearColumns& columns) {
  for (const CommonColumn& c : common_columns()) {
    out += c.name;
    out += ',';
  }
  for (const ExportColumn& c : columns.columns) {
    out += c.name;
    out += ',';
  }
  out.back() = '\r';
  out += '\n';
}
}  // namespace

void append_csv_field(std::string& out, std::string_view text) {
  if (needs_quotes(text)) {
    append_quoted(out, text);
  } else {
    append_export_text(out, text);
  }
}

CsvTable::CsvTable(ExportOutput& out, const YearColumns& columns, bool bom)
    : out_(out), page_cells_(common_columns().size()) {
  std::string& buffer = out_.buffer();
  if (bom) buffer += kByteOrderMark;
  append_header_row(buffer, columns);
  out_.flush_if_full();
}

void CsvTable::add_page(const CensusPage& page) {
  if (page.entries.empty()) return;
  const auto common = common_columns();
  NumberDigits digits;
  for (std::size_t i = 0; i < common.size(); ++i) {
    page_cells_[i].clear();
    if (page_level(common[i])) {
      append_csv_field(page_cells_[i], common_value(page, page.entries[0], common[i], digits));
    }
  }
  for (const CensusEntry& entry : page.entries) {
    std::string& row = out_.buffer();
    for (std::size_t i = 0; i < common.size(); ++i) {
      if (page_level(common[i])) {
        row += page_cells_[i];
      } else {
        append_csv_field(row, common_value(page, entry, common[i], digits));
      }
      row += ',';
    }
    for (const ExportColumn& c : page.columns.columns) {
      append_csv_field(row, column_value(*entry.bytes, c, digits));
      row += ',';
    }
    row.pop_back();
    row += kLineEnd;
    out_.flush_if_full();
  }
}
