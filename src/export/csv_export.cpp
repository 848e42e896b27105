#include "export/csv_export.h"

#include <memory>
#include <optional>

#include "export/csv_table.h"
#include "export/export_output.h"

namespace {
std::string output_name(const std::string& output) {
  return output.empty() || output == "-" ? "standard output" : output;
}

int export_one_year(const ExportDatabase& db, const CsvRequest& request, std::ostream& out,
                    std::ostream& err) {
  std::error_code error;
  std::optional<ExportOutput> output;
  if (request.output.empty() || request.output == "-") {
    output.emplace(out);
  } else {
    output.emplace(request.output, error);
    if (error) return report_write_failure(err, request.output, error);
  }
  CsvTable table(*output, year_columns(*request.year), request.bom);
  for_each_census_page(db, request.year->year, [&](const CensusPage& page) {
    table.add_page(page);
    return !output->failed();
  });
  if (auto failure = output->finish()) {
    return report_write_failure(err, output_name(request.output), failure);
  }
  return 0;
}

// Every year to NAME-YEAR.csv in the folder; the pages come in census
// order, so each year's file is begun when its first page comes and
// finished before the next year's.
int export_every_year(const ExportDatabase& db, const CsvRequest& request, std::ostream& err) {
  const std::string folder = request.output.empty() ? "." : request.output;
  std::unique_ptr<ExportOutput> output;
  std::unique_ptr<CsvTable> table;
  std::string path;
  int year = 0;
  int code = 0;
  auto finish_year = [&] {
    if (!output) return true;
    if (auto failure = output->finish()) code = report_write_failure(err, path, failure);
    table.reset();
    output.reset();
    return code == 0;
  };
  for_each_census_page(db, 0, [&](const CensusPage& page) {
    if (page.year.year != year) {
      if (!finish_year()) return false;
      year = page.year.year;
      path = folder + "/" + request.database_name + "-" + std::to_string(year) + ".csv";
      std::error_code error;
      output = std::make_unique<ExportOutput>(path, error);
      if (error) {
        code = report_write_failure(err, path, error);
        output.reset();
        return false;
      }
      table = std::make_unique<CsvTable>(*output, page.columns, request.bom);
    }
    table->add_page(page);
    return !output->failed();
  });
  finish_year();
  return code;
}
}  // namespace

int export_csv(const ExportDatabase& db, const CsvRequest& request, std::ostream& out,
               std::ostream& err) {
  return request.year ? export_one_year(db, request, out, err)
                      : export_every_year(db, request, err);
}
