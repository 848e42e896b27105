#include "export/xlsx_export.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "export/common_columns.h"
#include "export/library_file.h"
#include "export/xlsx_sheet.h"
#include "export/year_columns.h"

namespace {
// From several databases each row names its database first.
std::vector<std::string_view> database_heading(bool named_databases) {
  return named_databases ? std::vector<std::string_view>{"database"}
                         : std::vector<std::string_view>{};
}

std::vector<std::string_view> year_headings(const YearColumns& columns, bool named_databases) {
  std::vector<std::string_view> names = database_heading(named_databases);
  for (const CommonColumn& c : common_columns()) names.push_back(c.name);
  for (const ExportColumn& c : columns.columns) names.push_back(c.name);
  names.push_back("person_id");
  return names;
}

std::vector<std::string_view> page_headings(bool named_databases) {
  std::vector<std::string_view> names = database_heading(named_databases);
  names.insert(names.end(), {"header_no", "year"});
  for (const NamedHeaderField& f : kNamedHeaderFields) names.push_back(f.name);
  return names;
}

void add_page_row(XlsxSheet& sheet, const CensusPage& page) {
  if (!page.database_name.empty()) sheet.text(page.database_name);
  sheet.number(page.header_no);
  sheet.number(static_cast<std::uint32_t>(page.year.year));
  for (const NamedHeaderField& f : kNamedHeaderFields) sheet.text(page_field(page, f.field));
  sheet.end_row();
}

void add_entry_row(XlsxSheet& sheet, const CensusPage& page, const CensusEntry& entry,
                   const ExportPersons& persons) {
  if (!page.database_name.empty()) sheet.text(page.database_name);
  NumberDigits digits;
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
  sheet.number(persons.person(page, entry));
  sheet.end_row();
}

std::size_t year_index(const CensusYear& year) {
  return static_cast<std::size_t>(&year - census_years().data());
}

// How many entries of each year the pages hold, by the year's row of the
// table of census years: a first, quick pass, so that the sheets can be
// made in the order of the tabs before any is written.
std::vector<std::size_t> entries_by_year(const ExportDatabases& dbs,
                                         std::span<const CensusPageRef> pages) {
  std::vector<std::size_t> entries(census_years().size());
  CensusPass uncounted;  // the pass that writes counts what is left out
  visit_census_pages(
      dbs, pages,
      [&](const CensusPage& page) {
        entries[year_index(page.year)] += page.entries.size();
        return true;
      },
      uncounted);
  return entries;
}

// The sheets one table fills in turn, each with the headings: "1880",
// then "1880 (2)" and so on when its rows are more than a sheet holds.
class SheetSeries {
 public:
  SheetSeries(lxw_workbook* workbook, const std::string& name, lxw_format* bold,
              const std::vector<std::string_view>& headings, std::size_t rows,
              std::uint32_t rows_per_sheet) {
    const std::size_t below = rows_per_sheet - 1;  // below the headings
    const std::size_t count = std::max<std::size_t>(1, (rows + below - 1) / below);
    for (std::size_t n = 1; n <= count; ++n) {
      sheets_.push_back(std::make_unique<XlsxSheet>(
          workbook, n == 1 ? name : name + " (" + std::to_string(n) + ")", bold, headings,
          rows_per_sheet));
    }
  }

  // The sheet the next row goes on.
  XlsxSheet& next() {
    if (sheets_[filling_]->full() && filling_ + 1 < sheets_.size()) ++filling_;
    return *sheets_[filling_];
  }

  // Answers the first failure, 0 for none.
  int finish() {
    int error = 0;
    for (auto& sheet : sheets_) error = error ? error : sheet->finish();
    return error;
  }

 private:
  std::vector<std::unique_ptr<XlsxSheet>> sheets_;
  std::size_t filling_ = 0;
};

// The sheets in the order of the tabs: the years present, then the pages.
class Workbook {
 public:
  Workbook(lxw_workbook* workbook, std::span<const std::size_t> entries, std::size_t pages,
           std::uint32_t rows_per_sheet, const ExportPersons& persons, bool named_databases)
      : workbook_(workbook), years_(entries.size()), persons_(persons) {
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    for (std::size_t y = 0; y < entries.size(); ++y) {
      if (entries[y] == 0) continue;
      const CensusYear& year = census_years()[y];
      years_[y].emplace(workbook, std::to_string(year.year), bold,
                        year_headings(year_columns(year), named_databases), entries[y],
                        rows_per_sheet);
    }
    // Many databases together can hold more pages than a sheet has rows.
    pages_.emplace(workbook, "Pages", bold, page_headings(named_databases), pages, rows_per_sheet);
  }

  void add_page(const CensusPage& page) {
    add_page_row(pages_->next(), page);
    SheetSeries& year = *years_[year_index(page.year)];
    for (const CensusEntry& entry : page.entries) add_entry_row(year.next(), page, entry, persons_);
  }

  // Answers the first failure, 0 for none.
  int close() {
    int error = 0;
    for (auto& year : years_) error = error || !year ? error : year->finish();
    error = error ? error : pages_->finish();
    const int closed = workbook_close(workbook_);
    return error ? error : closed;
  }

 private:
  lxw_workbook* workbook_;
  // Each year's sheets, by the year's row of the table.
  std::vector<std::optional<SheetSeries>> years_;
  const ExportPersons& persons_;
  std::optional<SheetSeries> pages_;
};

// Writes the workbook at `path`; answers why it failed, or "".
std::string fill_workbook(const ExportDatabases& dbs, const XlsxRequest& request,
                          const std::string& path, CensusPass& pass) {
  // Rows go out to the file as they come, so that a large database needs
  // no more memory than a small one.
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* made = workbook_new_opt(path.c_str(), &options);
  if (!made) return "cannot begin the workbook";
  const auto pages = census_order(dbs, request.year ? request.year->year : 0, pass);
  std::optional<ExportPersons> alone;
  Workbook workbook(made, entries_by_year(dbs, pages), pages.size(), request.rows_per_sheet,
                    persons_or_alone(request.persons, dbs, pages, alone), dbs.named());
  visit_census_pages(
      dbs, pages,
      [&](const CensusPage& page) {
        workbook.add_page(page);
        return true;
      },
      pass);
  const int error = workbook.close();
  return error ? lxw_strerror(static_cast<lxw_error>(error)) : "";
}
}  // namespace

int export_xlsx(const ExportDatabases& dbs, const XlsxRequest& request, std::ostream& out,
                std::ostream& err, CensusPass& pass) {
  return write_library_file(request.output, out, err, [&](const std::string& path) {
    return fill_workbook(dbs, request, path, pass);
  });
}
