#include "export/csv_export.h"

#include <memory>
#include <optional>

#include "export/csv_table.h"
#include "export/export_output.h"
#include "report/pieces_in_order.h"

namespace {
// Pages are formatted in runs of this many, each by one worker thread.
constexpr std::size_t kPagesPerPiece = 128;

// Thrown by a worker to stop the formatting once the output has failed.
struct OutputFailed {};

std::string output_name(const std::string& output) {
  return output.empty() || output == "-" ? "standard output" : output;
}

// The year's header row and the rows of its pages, formatted on worker
// threads and written in census order.
void write_year(const ExportDatabase& db, const YearColumns& columns,
                std::span<const CensusPageRef> pages, bool bom, const ExportPersons& persons,
                ExportOutput& output, CensusPass& pass) {
  append_csv_header(output.buffer(), columns, bom);
  const std::size_t workers = report_workers();
  std::vector<CsvRows> rows(workers);
  std::vector<CensusPass> passes(workers);
  ExportStreamBuffer buffer(output);
  std::ostream stream(&buffer);
  const std::size_t pieces = (pages.size() + kPagesPerPiece - 1) / kPagesPerPiece;
  try {
    write_pieces_in_order(
        stream, pieces, workers, [&](std::size_t worker, std::size_t piece, std::ostream& out) {
          if (buffer.failed()) throw OutputFailed{};
          rows[worker].clear();
          visit_census_pages(
              db,
              pages.subspan(piece * kPagesPerPiece)
                  .first(std::min(kPagesPerPiece, pages.size() - piece * kPagesPerPiece)),
              [&](const CensusPage& page) {
                rows[worker].add_page(page, persons);
                return true;
              },
              passes[worker]);
          const std::string_view text = rows[worker].text();
          out.write(text.data(), static_cast<std::streamsize>(text.size()));
        });
  } catch (const OutputFailed&) {
    // The output keeps its failure; finishing it reports the failure.
  }
  for (const CensusPass& p : passes) pass.add(p);
}

int export_one_year(const ExportDatabase& db, const CsvRequest& request, std::ostream& out,
                    std::ostream& err, CensusPass& pass) {
  std::error_code error;
  std::optional<ExportOutput> output;
  if (request.output.empty() || request.output == "-") {
    output.emplace(out);
  } else {
    output.emplace(request.output, error);
    if (error) return report_write_failure(err, request.output, error);
  }
  const auto pages = census_order(db, request.year->year, pass);
  std::optional<ExportPersons> alone;
  write_year(db, year_columns(*request.year), pages, request.bom,
             persons_or_alone(request.persons, db, pages, alone), *output, pass);
  if (auto failure = output->finish()) {
    return report_write_failure(err, output_name(request.output), failure);
  }
  return 0;
}

// Every year present to NAME-YEAR.csv in the folder, one year after the
// other (census order brings a year's pages together).
int export_every_year(const ExportDatabase& db, const CsvRequest& request, std::ostream& err,
                      CensusPass& pass) {
  const std::string folder = request.output.empty() ? "." : request.output;
  const auto pages = census_order(db, 0, pass);
  std::optional<ExportPersons> alone;
  const ExportPersons& persons = persons_or_alone(request.persons, db, pages, alone);
  for (std::size_t first = 0; first < pages.size();) {
    const CensusYear& year = *pages[first].year;
    std::size_t end = first;
    while (end < pages.size() && pages[end].year == &year) ++end;
    const std::string path =
        folder + "/" + request.database_name + "-" + std::to_string(year.year) + ".csv";
    std::error_code error;
    ExportOutput output(path, error);
    if (error) return report_write_failure(err, path, error);
    write_year(db, year_columns(year), std::span(pages).subspan(first, end - first), request.bom,
               persons, output, pass);
    if (auto failure = output.finish()) return report_write_failure(err, path, failure);
    first = end;
  }
  return 0;
}
}  // namespace

int export_csv(const ExportDatabase& db, const CsvRequest& request, std::ostream& out,
               std::ostream& err, CensusPass& pass) {
  return request.year ? export_one_year(db, request, out, err, pass)
                      : export_every_year(db, request, err, pass);
}
