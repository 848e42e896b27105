/*
 * Turns one command line's options into the browser's search form, scans a database opened
 * read-only with it and prints the sorted pages, then on request writes a report file and copies
 * the pages into a new database. Steps that can be refused or fail return an optional Failure,
 * empty for success; search stops at the first, and run_search alone turns it into an exit code
 * and a message. The form and the split name are checked before the database is opened, so a usage
 * error costs no scan and prints no rows. The listing goes out before the report and the split are
 * tried.
 */
#include "cli/search_verb.h"

#include <cstring>
#include <filesystem>
#include <span>

#include "cli/stored_text.h"
#include "exit/exit_status.h"
#include "exit/usage_error.h"
#include "export/export_output.h"
#include "report/report_encoding.h"
#include "search/header_scan.h"
#include "search/prepared_criteria.h"
#include "search/result_order.h"
#include "search/search_report.h"
#include "search/split_database.h"
#include "store/header_slots.h"
#include "store/read_only_database.h"
#include "store/reading_view.h"
#include "store/record_reader.h"
#include "store/working_directory.h"
#include "text/cp437.h"

namespace {
// With a code other than kExitUsage, an empty message prints nothing; a search that finds no page
// ends that way.
struct Failure {
  int code;
  std::string message;
};

// Puts an option's text into its field of the form: in code page 437,
// padded with spaces as the form leaves what is typed over its blanks.
std::optional<Failure> fill_field(const CommandLine& line, std::string_view option,
                                  std::span<char> field) {
  const std::optional<std::string> value = line.value(option);
  if (!value) return std::nullopt;
  const std::optional<std::string> text = utf8_to_cp437(*value);
  // The field's last byte is not part of the width and is not written here, so a field of 3 bytes
  // takes 2 characters.
  const std::size_t width = field.size() - 1;
  if (!text)
    return Failure{kExitUsage, "--" + std::string(option) +
                                   ": a character that the "
                                   "database files cannot hold"};
  // Measured after the conversion, when a character is one byte: "é" is two bytes in UTF-8 but
  // fills one place in the field.
  if (text->size() > width) {
    return Failure{kExitUsage, "--" + std::string(option) + ": at most " + std::to_string(width) +
                                   " characters"};
  }
  // Only the text's own bytes are overwritten. The padding behind it is what the field held
  // before, so the form must come from blank_criteria; an empty value leaves the field as it was.
  std::memcpy(field.data(), text->data(), text->size());
  return std::nullopt;
}

std::optional<Failure> criteria_of(const CommandLine& line, SearchCriteria& c) {
  // The spans look into c itself, so filling them fills the form in place. After a failure c may
  // be partly filled and is not to be searched with.
  const std::pair<std::string_view, std::span<char>> fields[] = {
      {"state", c.state},         {"county", c.county},     {"page", c.page_no},
      {"surname", c.surname},     {"given", c.other_names}, {"year", c.year},
      {"neighbors", c.neighbors}, {"notes", c.notes},
  };
  // With several unfit options, the first in this table's order is reported, not the first one
  // typed.
  for (const auto& [option, field] : fields) {
    if (auto failure = fill_field(line, option, field)) return failure;
  }
  if (line.has("soundex")) c.soundex_wanted[0] = 'Y';
  return std::nullopt;
}

// stored_text only looks into the record; the string returned here is a copy that no longer
// depends on it.
std::string text_of(const std::uint8_t* header, FieldPlace place) {
  return cp437_to_utf8(stored_text(header, place));
}

void print_results(std::ostream& out, const OpenDatabase& db,
                   std::span<const std::uint16_t> results) {
  out << "header_no\tyear\tstate\tcounty\tdistrict\tpage\tfamily\tentries\n";
  // Read from a mapping of the file, not a read for each of 65,534 pages.
  const ReadingView view(db.header_file);
  // The pages come in the order sort_results gave them, which need not be the file's, so the
  // record numbers may jump back and forth.
  RecordReader headers(db.header_file, kHeaderRecordSize, RecordReader::Pattern::scattered);
  for (const std::uint16_t n : results) {
    const std::uint8_t* h = headers.record(n);
    out << n << '\t' << text_of(h, kHeaderYear) << '\t' << text_of(h, kHeaderState) << '\t'
        << text_of(h, kHeaderCounty) << '\t' << text_of(h, kHeaderDistrict) << '\t'
        << text_of(h, kHeaderPrintedPageNo) << '\t' << text_of(h, kHeaderFamilyNo) << '\t'
        << slot_count(h) << '\n';
  }
}

// Replaces the file `path` names as the exports do: a full disk or a kill
// leaves the earlier report whole, never a part of the new one.
std::optional<Failure> write_report(const std::string& path, ReportEncoding encoding,
                                    const OpenDatabase& db,
                                    std::span<const std::uint16_t> results) {
  // One variable serves both stages: the constructor reports through it whether the output could
  // be opened, and only if so is the report written and finish's result put in its place.
  std::error_code error;
  ExportOutput output(path, error);
  if (!error) {
    ExportStreamBuffer to_output(output);
    std::ostream report(&to_output);
    // The report is printed to the stream that write_encoded passes in, not to `report` directly,
    // so one printing routine serves both encodings.
    write_encoded(report, encoding, [&](std::ostream& out) {
      print_search_report(out, db, results, result_positions(results, db.header_count));
    });
    // Nothing is checked while the report is being printed; this result decides between success
    // and the message below.
    error = output.finish();
  }
  if (!error) return std::nullopt;
  return Failure{kExitCannotCreate, "--report: writing " + path + " failed: " + error.message() +
                                        "; the file there is as it was"};
}

std::optional<Failure> split_name_fault(const CommandLine& line) {
  const std::optional<std::string> name = line.value("split");
  if (!name) return std::nullopt;
  if (name->size() > kDatabaseNameLength || !is_plain_directory_name(*name)) {
    return Failure{kExitUsage, "--split: a database name of 1 to " +
                                   std::to_string(kDatabaseNameLength) +
                                   " characters, without '/'"};
  }
  return std::nullopt;
}

std::optional<Failure> write_split(const std::string& name, const std::string& db_directory,
                                   const OpenDatabase& db, std::span<const std::uint16_t> results) {
  // Made absolute first, since a bare "SMITH" has no parent path to put the new database in.
  // Normalizing works on the text alone: "." run in /census/SMITH becomes "/census/SMITH/", which
  // the next step trims to "/census/SMITH", and the parent is "/census". Links are not followed.
  std::filesystem::path db_path = std::filesystem::absolute(db_directory).lexically_normal();
  // "census/SMITH/" names the same database as "census/SMITH".
  if (!db_path.has_filename()) db_path = db_path.parent_path();
  const std::string beside = db_path.parent_path().string();
  std::error_code error;
  const DatabaseDirectory parent = DatabaseDirectory::open(beside, error);
  const MadeDirectory made = make_database_directory(name, parent, real_file_system());
  if (!made) {
    const std::string why = made.refusal == DirectoryRefusal::exists
                                ? "the name is taken"
                                : directory_refusal_reason(made);
    return Failure{kExitCannotCreate, "--split: cannot make the database " + to_upper_case(name) +
                                          " in " + beside + ": " + why};
  }
  // Uses the name the directory was given when made, not the text typed.
  const std::string directory = beside + "/" + made.name;
  if (write_split_database(real_file_system(), db, results, parent, made) !=
      NewDatabaseOutcome::written) {
    return Failure{kExitCannotCreate,
                   "--split: writing the database " + directory + " failed; it has been removed"};
  }
  return std::nullopt;
}

std::optional<Failure> search(const CommandLine& line, VerbContext& context) {
  SearchCriteria criteria = blank_criteria();
  if (auto failure = criteria_of(line, criteria)) return failure;
  if (auto failure = split_name_fault(line)) return failure;
  // The verb table asks for exactly one operand for this verb; front relies on that.
  const std::string& directory = line.operands.front();
  std::string why;
  const std::optional<OpenDatabase> db = open_read_only_database(directory, why);
  if (!db) return Failure{kExitNoInput, directory + ": " + why};
  std::vector<std::uint16_t> results = scan_headers(*db, prepare_criteria(criteria));
  // Sorted once, here: the listing, the report and the split are all handed the pages in this
  // order.
  sort_results(db->header_file, results);
  print_results(context.out, *db, results);
  // Without a page found, --report and --split do nothing: an earlier report stays and no empty
  // database is made.
  if (results.empty()) return Failure{kExitFailure, ""};
  if (const auto file = line.value("report")) {
    const ReportEncoding encoding =
        line.has("utf8-reports") ? ReportEncoding::utf8 : ReportEncoding::cp437;
    if (auto failure = write_report(*file, encoding, *db, results)) return failure;
  }
  // Reached only when the report, if one was asked for, has been written; a split that then fails
  // leaves that report in place.
  if (const auto name = line.value("split")) return write_split(*name, directory, *db, results);
  return std::nullopt;
}
}  // namespace

int run_search(const CommandLine& line, VerbContext& context) {
  const std::optional<Failure> failure = search(line, context);
  if (!failure) return kExitOk;
  // The usage failures built above all carry text, so only the other codes need the test for an
  // empty message.
  if (failure->code == kExitUsage) {
    context.err << usage_error_message("rolvane search", failure->message);
  } else if (!failure->message.empty()) {
    context.err << "rolvane search: " << failure->message << '\n';
  }
  return failure->code;
}
