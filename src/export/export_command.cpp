#include "export/export_command.h"

#include <charconv>

#include "exit/exit_status.h"
#include "exit/usage_error.h"
#include "export/census_pages.h"
#include "export/csv_export.h"
#include "export/gedcom_export.h"
#include "export/sqlite_export.h"
#include "export/xlsx_export.h"
#include "schedules/census_years.h"

namespace {
// The database's own name: the last part of its path.
std::string database_name(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool read_year(const std::string& text, const CensusYear*& year) {
  year = nullptr;
  if (text.empty()) return true;
  int number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc{} || end != text.data() + text.size()) return false;
  year = find_census_year(number);
  return year != nullptr;
}

int usage_error(std::ostream& err, const std::string& message) {
  err << usage_error_message("rolvane export", message);
  return kExitUsage;
}

// What a damaged database kept out of the export.
void warn_of_damage(std::ostream& err, const std::string& database, const CensusPass& pass) {
  if (pass.pages_without_year > 0) {
    err << "rolvane: export: " << database << ": warning: " << pass.pages_without_year
        << " page(s) of no census year left out\n";
  }
  if (pass.missing_entries > 0) {
    err << "rolvane: export: " << database << ": warning: " << pass.missing_entries
        << " slot(s) naming a person record past the end of the person file left out\n";
  }
}

// In the words the other verbs use for a database they refuse.
std::string open_failure(std::error_code error) {
  if (error == std::errc::file_too_large) {
    return "the person file holds more records than can be numbered (see 'rolvane check')";
  }
  return error.message();
}

int export_format(const ExportDatabase& db, const ExportOptions& options, const CensusYear* year,
                  const ExportPersons& persons, std::ostream& out, std::ostream& err,
                  CensusPass& pass) {
  switch (options.format) {
    case ExportOptions::Format::csv:
      return export_csv(
          db, {year, options.output, database_name(options.database), options.bom, &persons}, out,
          err, pass);
    case ExportOptions::Format::gedcom:
      return export_gedcom(
          db,
          {year, options.output,
           options.gedcom_version == "5.5.1" ? GedcomVersion::v551 : GedcomVersion::v70, &persons},
          out, err, pass);
    case ExportOptions::Format::sqlite:
      return export_sqlite(db, {year, options.output, &persons}, out, err, pass);
    case ExportOptions::Format::xlsx:
      return export_xlsx(
          db, {year, options.output.empty() ? "-" : options.output, kMostSheetRows, &persons}, out,
          err, pass);
  }
  return kExitUsage;
}
}  // namespace

int run_export(const ExportOptions& options, std::ostream& out, std::ostream& err) {
  const CensusYear* year = nullptr;
  if (!read_year(options.year, year)) {
    return usage_error(
        err, "'" + options.year + "' is not a census year (" + census_year_span_and_gaps() + ")");
  }
  if (options.format == ExportOptions::Format::gedcom && options.gedcom_version != "7.0" &&
      options.gedcom_version != "5.5.1") {
    return usage_error(err,
                       "unknown GEDCOM version '" + options.gedcom_version + "' (7.0 or 5.5.1)");
  }
  if (options.format == ExportOptions::Format::sqlite &&
      (options.output.empty() || options.output == "-")) {
    return usage_error(err, "an SQLite database needs a file: -o FILE");
  }
  if (options.format == ExportOptions::Format::csv && !year && options.output == "-") {
    return usage_error(err, "every year goes to a file of its own: give --year, or -o FOLDER");
  }
  ExportDatabase db;
  std::error_code error;
  if (!open_export_database(options.database, db, error)) {
    err << "rolvane: export: " << options.database
        << ": cannot open the database: " << open_failure(error) << '\n';
    return kExitNoInput;
  }
  std::vector<PersonLink> links;
  if (options.read_links && !options.read_links(db, links, err)) return kExitNoInput;
  CensusPass counted_by_the_export;
  const ExportPersons persons(db, census_order(db, year ? year->year : 0, counted_by_the_export),
                              links);
  CensusPass pass;
  const int code = export_format(db, options, year, persons, out, err, pass);
  warn_of_damage(err, options.database, pass);
  return code;
}
