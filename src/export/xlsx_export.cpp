#include "export/xlsx_export.h"

#include <xlsxwriter.h>

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "export/common_columns.h"
#include "export/library_file.h"
#include "export/xlsx_sheet.h"
#include "export/year_columns.h"

namespace {
std::vector<std::string_view> year_headings(const YearColumns& columns) {
  std::vector<std::string_view> names;
  for (const CommonColumn& c : common_columns()) names.push_back(c.name);
  for (const ExportColumn& c : columns.columns) names.push_back(c.name);
  return names;
}

std::vector<std::string_view> page_headings() {
  std::vector<std::string_view> names = {"header_no", "year"};
  for (const NamedHeaderField& f : header_field_names()) names.push_back(f.name);
  return names;
}

void add_page_row(XlsxSheet& sheet, const CensusPage& page) {
  sheet.number(page.header_no);
  sheet.number(static_cast<std::uint32_t>(page.year.year));
  for (const NamedHeaderField& f : header_field_names()) sheet.text(page_field(page, f.field));
  sheet.end_row();
}

void add_entry_rows(XlsxSheet& sheet, const CensusPage& page) {
  NumberDigits digits;
  for (const CensusEntry& entry : page.entries) {
    for (const CommonColumn& c : common_columns()) {
      if (program_number(c)) {
        sheet.number(common_number(page, entry, c));
      } else {
        sheet.text(common_value(page, entry, c, digits));
      }
    }
    for (const ExportColumn& c : page.columns.columns) {
      const std::uint8_t byte = (*entry.bytes)[c.place.offset];
      if (c.kind == ExportColumn::Kind::text) {
        sheet.text(record_field(*entry.bytes, c.place));
      } else if (byte == 0) {
        sheet.empty();  // a count never entered
      } else {
        sheet.number(count_number(byte));
      }
    }
    sheet.end_row();
  }
}

// The sheets in the order of the tabs: the years present, then the pages.
class Workbook {
 public:
  Workbook(lxw_workbook* workbook, std::span<const CensusPageRef> pages) : workbook_(workbook) {
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    for (const CensusPageRef& ref : pages) {
      if (!years_.empty() && years_.back().first == ref.year) continue;
      const YearColumns& columns = year_columns(*ref.year);
      years_.emplace_back(
          ref.year, std::make_unique<XlsxSheet>(workbook, std::to_string(ref.year->year), bold,
                                                year_headings(columns)));
    }
    pages_ = std::make_unique<XlsxSheet>(workbook, "Pages", bold, page_headings());
  }

  void add_page(const CensusPage& page) {
    add_page_row(*pages_, page);
    for (auto& [year, sheet] : years_) {
      if (year == &page.year) add_entry_rows(*sheet, page);
    }
  }

  // Answers the first failure, 0 for none.
  int close() {
    int error = 0;
    for (auto& [year, sheet] : years_) error = error ? error : sheet->finish();
    error = error ? error : pages_->finish();
    const int closed = workbook_close(workbook_);
    return error ? error : closed;
  }

 private:
  lxw_workbook* workbook_;
  // Census order brings a year's pages together: one sheet each.
  std::vector<std::pair<const CensusYear*, std::unique_ptr<XlsxSheet>>> years_;
  std::unique_ptr<XlsxSheet> pages_;
};

// Writes the workbook at `path`; answers why it failed, or "".
std::string fill_workbook(const ExportDatabase& db, const CensusYear* year, const std::string& path,
                          CensusPass& pass) {
  // Rows go out to the file as they come, so that a large database needs
  // no more memory than a small one.
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* made = workbook_new_opt(path.c_str(), &options);
  if (!made) return "cannot begin the workbook";
  const auto pages = census_order(db, year ? year->year : 0, pass);
  Workbook workbook(made, pages);
  visit_census_pages(
      db, pages,
      [&](const CensusPage& page) {
        workbook.add_page(page);
        return true;
      },
      pass);
  const int error = workbook.close();
  return error ? lxw_strerror(static_cast<lxw_error>(error)) : "";
}
}  // namespace

int export_xlsx(const ExportDatabase& db, const XlsxRequest& request, std::ostream& out,
                std::ostream& err, CensusPass& pass) {
  return write_library_file(request.output, out, err, [&](const std::string& path) {
    return fill_workbook(db, request.year, path, pass);
  });
}
