#include "export/xlsx_export.h"

#include <xlsxwriter.h>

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

// The sheets in the order of the tabs: the years present, a year with more
// rows than a sheet holds continued on sheets of its own ("1880 (2)"), then
// the pages.
class Workbook {
 public:
  Workbook(lxw_workbook* workbook, std::span<const std::size_t> entries,
           std::uint32_t rows_per_sheet, const ExportPersons& persons, bool named_databases)
      : workbook_(workbook), years_(entries.size()), filling_(entries.size()), persons_(persons) {
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    const std::size_t rows = rows_per_sheet - 1;  // below the headings
    for (std::size_t y = 0; y < entries.size(); ++y) {
      if (entries[y] == 0) continue;
      const CensusYear& year = census_years()[y];
      const std::size_t count = (entries[y] + rows - 1) / rows;
      for (std::size_t n = 1; n <= count; ++n) {
        const std::string name =
            std::to_string(year.year) + (n == 1 ? "" : " (" + std::to_string(n) + ")");
        years_[y].push_back(std::make_unique<XlsxSheet>(
            workbook, name, bold, year_headings(year_columns(year), named_databases),
            rows_per_sheet));
      }
    }
    // A database has fewer pages than a sheet has rows.
    pages_ = std::make_unique<XlsxSheet>(workbook, "Pages", bold, page_headings(named_databases),
                                         kMostSheetRows);
  }

  void add_page(const CensusPage& page) {
    add_page_row(*pages_, page);
    const std::size_t y = year_index(page.year);
    for (const CensusEntry& entry : page.entries) {
      if (years_[y][filling_[y]]->full() && filling_[y] + 1 < years_[y].size()) ++filling_[y];
      add_entry_row(*years_[y][filling_[y]], page, entry, persons_);
    }
  }

  // Answers the first failure, 0 for none.
  int close() {
    int error = 0;
    for (auto& sheets : years_) {
      for (auto& sheet : sheets) error = error ? error : sheet->finish();
    }
    error = error ? error : pages_->finish();
    const int closed = workbook_close(workbook_);
    return error ? error : closed;
  }

 private:
  lxw_workbook* workbook_;
  // Each year's sheets, by the year's row of the table, and the one being
  // filled.
  std::vector<std::vector<std::unique_ptr<XlsxSheet>>> years_;
  std::vector<std::size_t> filling_;
  const ExportPersons& persons_;
  std::unique_ptr<XlsxSheet> pages_;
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
  Workbook workbook(made, entries_by_year(dbs, pages), request.rows_per_sheet,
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
