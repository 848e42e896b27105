#include "export/csv_export.h"

#include <future>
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
void write_year(const ExportDatabases& dbs, const YearColumns& columns,
                std::span<const CensusPageRef> pages, bool bom, const ExportPersons& persons,
                ExportOutput& output, CensusPass& pass) {
  append_csv_header(output.buffer(), columns, bom, dbs.named());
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
              dbs,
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

int export_one_year(const ExportDatabases& dbs, const CsvRequest& request, std::ostream& out,
                    std::ostream& err, CensusPass& pass) {
  std::error_code error;
  std::optional<ExportOutput> output;
  if (request.output.empty() || request.output == "-") {
    output.emplace(out);
  } else {
    output.emplace(request.output, error);
    if (error) return report_write_failure(err, request.output, error);
  }
  const auto pages = census_order(dbs, request.year->year, pass);
  std::optional<ExportPersons> alone;
  write_year(dbs, year_columns(*request.year), pages, request.bom,
             persons_or_alone(request.persons, dbs, pages, alone), *output, pass);
  if (auto failure = output->finish()) {
    return report_write_failure(err, output_name(request.output), failure);
  }
  return 0;
}

// Puts each year's file in place while the next year is formatted: forcing
// a large year's file to the disk and renaming it would otherwise hold up
// the formatting for a good part of the time the year took. The
// files are put in place in their order, each only once the one before is,
// so that a failure leaves the years before it in place and none after.
class YearFiles {
 public:
  explicit YearFiles(std::ostream& err) : err_(err) {}

  // Begins putting `output`, all its bytes written, in place as `path`.
  // Answers the exit code of the first failure, 0 while there is none.
  int finish(std::unique_ptr<ExportOutput> output, const std::string& path) {
    if (const int code = settle()) return code;
    // A failed output has nothing to wait for: it is abandoned at once.
    if (output->failed()) return report_write_failure(err_, path, output->finish());
    path_ = path;
    // Where no thread is to be had, the file is finished when it is
    // waited for.
    finishing_ = std::async(std::launch::async | std::launch::deferred,
                            [output = std::move(output)] { return output->finish(); });
    return 0;
  }

  // Waits for the file being put in place; the exit code of its failure.
  int settle() {
    if (!finishing_.valid()) return 0;
    const std::error_code failure = finishing_.get();
    return failure ? report_write_failure(err_, path_, failure) : 0;
  }

 private:
  std::ostream& err_;
  std::string path_;
  std::future<std::error_code> finishing_;
};

// Every year present to NAME-YEAR.csv in the folder, one year after the
// other (census order brings a year's pages together).
int export_every_year(const ExportDatabases& dbs, const CsvRequest& request, std::ostream& err,
                      CensusPass& pass) {
  const std::string folder = request.output.empty() ? "." : request.output;
  const auto pages = census_order(dbs, 0, pass);
  std::optional<ExportPersons> alone;
  const ExportPersons& persons = persons_or_alone(request.persons, dbs, pages, alone);
  YearFiles files(err);
  for (std::size_t first = 0; first < pages.size();) {
    const CensusYear& year = *pages[first].year;
    std::size_t end = first;
    while (end < pages.size() && pages[end].year == &year) ++end;
    const std::string path =
        folder + "/" + request.database_name + "-" + std::to_string(year.year) + ".csv";
    std::error_code error;
    auto output = std::make_unique<ExportOutput>(path, error);
    if (error) {
      if (const int code = files.settle()) return code;
      return report_write_failure(err, path, error);
    }
    write_year(dbs, year_columns(year), std::span(pages).subspan(first, end - first), request.bom,
               persons, *output, pass);
    if (const int code = files.finish(std::move(output), path)) return code;
    first = end;
  }
  return files.settle();
}
}  // namespace

int export_csv(const ExportDatabases& dbs, const CsvRequest& request, std::ostream& out,
               std::ostream& err, CensusPass& pass) {
  return request.year ? export_one_year(dbs, request, out, err, pass)
                      : export_every_year(dbs, request, err, pass);
}
