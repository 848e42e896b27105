#include "export/export_command.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <filesystem>
#include <optional>

#include "exit/exit_status.h"
#include "exit/usage_error.h"
#include "export/census_pages.h"
#include "export/csv_export.h"
#include "export/gedcom_export.h"
#include "export/sqlite_export.h"
#include "export/xlsx_export.h"
#include "schedules/census_years.h"
#include "text/cp437.h"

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
void warn_of_damage(std::ostream& err, const std::string& database, const CensusDamage& pass) {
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

// A folder's name is the file system's, in UTF-8, where a row's every text
// is code page 437 and written out from it: in those letters it comes out
// as it stands. One with a character code page 437 has not goes as its
// bytes.
std::string row_text(const std::string& name) {
  return utf8_to_cp437(name).value_or(name);
}

// The names the rows of several databases carry: each database's own
// name, or where two share a name (folders apart), the paths as given.
std::vector<std::string> row_names(const std::vector<std::string>& databases) {
  if (databases.size() < 2) return {};
  std::vector<std::string> names, paths;
  for (const std::string& d : databases) {
    names.push_back(row_text(database_name(d)));
    paths.push_back(row_text(d));
  }
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return paths;
  return names;
}

// The database given a second time, if any: by its place on the disk, so
// that "1850" and "./1850/" are one.
std::optional<std::string> given_twice(const std::vector<std::string>& databases) {
  std::vector<std::filesystem::path> seen;
  for (const std::string& d : databases) {
    std::error_code error;
    std::filesystem::path place = std::filesystem::weakly_canonical(d, error);
    if (error) place = std::filesystem::path(d).lexically_normal();
    if (!place.has_filename()) place = place.parent_path();
    if (std::find(seen.begin(), seen.end(), place) != seen.end()) return d;
    seen.push_back(std::move(place));
  }
  return std::nullopt;
}

// The files of every year are named after the database; those of several
// after none of them.
std::string csv_files_name(const ExportOptions& options) {
  return options.databases.size() == 1 ? database_name(options.databases.front()) : "census";
}

int export_format(const ExportDatabases& dbs, const ExportOptions& options, const CensusYear* year,
                  const ExportPersons& persons, std::ostream& out, std::ostream& err,
                  CensusPass& pass) {
  switch (options.format) {
    case ExportOptions::Format::csv:
      return export_csv(dbs, {year, options.output, csv_files_name(options), options.bom, &persons},
                        out, err, pass);
    case ExportOptions::Format::gedcom:
      return export_gedcom(
          dbs,
          {year, options.output,
           options.gedcom_version == "5.5.1" ? GedcomVersion::v551 : GedcomVersion::v70, &persons},
          out, err, pass);
    case ExportOptions::Format::sqlite:
      return export_sqlite(dbs, {year, options.output, &persons}, out, err, pass);
    case ExportOptions::Format::xlsx:
      return export_xlsx(
          dbs, {year, options.output.empty() ? "-" : options.output, kMostSheetRows, &persons}, out,
          err, pass);
  }
  return kExitUsage;
}

// Opens every database given, in `opened`; false, having said which cannot
// be opened and why, at the first that cannot.
bool open_all(const std::vector<std::string>& databases, std::deque<ExportDatabase>& opened,
              std::ostream& err) {
  for (const std::string& d : databases) {
    std::error_code error;
    if (!open_export_database(d, opened.emplace_back(), error)) {
      err << "rolvane: export: " << d << ": cannot open the database: " << open_failure(error)
          << '\n';
      return false;
    }
  }
  return true;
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
  if (const std::optional<std::string> twice = given_twice(options.databases)) {
    return usage_error(err, "the database " + *twice + " is given twice");
  }
  std::deque<ExportDatabase> opened;
  if (!open_all(options.databases, opened, err)) return kExitNoInput;
  std::vector<const ExportDatabase*> each;
  for (const ExportDatabase& db : opened) each.push_back(&db);
  const ExportDatabases dbs(std::move(each), row_names(options.databases));
  std::vector<PersonLink> links;
  if (options.read_links && !options.read_links(dbs, links, err)) return kExitNoInput;
  CensusPass counted_by_the_export;
  const ExportPersons persons(dbs, census_order(dbs, year ? year->year : 0, counted_by_the_export),
                              links);
  CensusPass pass;
  const int code = export_format(dbs, options, year, persons, out, err, pass);
  for (std::size_t d = 0; d < options.databases.size(); ++d)
    warn_of_damage(err, options.databases[d], pass.damage_of(d));
  return code;
}
