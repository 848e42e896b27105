/*
 * Describes the command line as data: each row gives a verb's name, operands, options and the
 * function that runs it. The option lists and the export operands are defined first because the
 * rows refer to them, and callers reach the finished table through verbs().
 */
#include "cli/verbs.h"

#include "cli/check_verb.h"
#include "cli/compare_verb.h"
#include "cli/export_verb.h"
#include "cli/link_verb.h"
#include "cli/program_verb.h"
#include "cli/search_verb.h"
#include "export/export_format.h"

namespace {
constexpr OptionSpec kProgramOptions[] = {
    {"mono", "", "show the screens in the monochrome colours", true},
    {"utf8-reports", "", "write the report files in UTF-8, not code page 437"},
};

// The names must match those the search asks for: criteria_of looks up "state" to "notes" and
// "soundex" by these strings. An empty second text goes with an option that takes no value, which
// the search tests with has instead of value.
constexpr OptionSpec kSearchOptions[] = {
    {"state", "ST", "pages of this state (two letters)"},
    {"county", "NAME", "pages of this county"},
    {"page", "NO", "pages of this printed page number"},
    {"surname", "NAME", "pages with an entry of this surname"},
    {"soundex", "", "compare the Soundex codes of the surnames instead"},
    {"given", "TEXT", "pages with an entry whose given names contain TEXT"},
    {"year", "YEAR", "pages of this census year"},
    {"neighbors", "TEXT", "pages whose neighbours contain TEXT"},
    {"notes", "TEXT", "pages whose notes contain TEXT"},
    {"report", "FILE", "also write the search report to FILE"},
    {"utf8-reports", "", "write the search report in UTF-8, not code page 437"},
    {"split", "NAME", "also copy the pages found into a new database"},
};

// The links file the user's verdicts are kept in, read by export and link.
constexpr OptionSpec kLinksOption = {"links", "FILE",
                                     "the judged links (default: rolvane-links.tsv by DB)"};

constexpr OptionSpec kExportOptions[] = {
    {"o", "FILE", "output FILE (- standard output; a folder for CSV)", true},
    {"year", "YEAR", "only the pages of this census year"},
    {"bom", "", "CSV: begin each file with a byte-order mark"},
    {"gedcom", "VERSION", "GEDCOM: 7.0 (the default) or 5.5.1"},
    kLinksOption,
    {"proposed", "", "SQLite: add the linker's proposals to the links"},
};

constexpr OptionSpec kCompareOptions[] = {
    {"tsv", "", "tab-separated differences; the summary to stderr"},
};

constexpr OptionSpec kLinkOptions[] = {
    {"o", "FILE", "output FILE, - for standard output", true},
    kLinksOption,
};

// The largest size_t, so that no number of operands exceeds it.
constexpr std::size_t kAny = static_cast<std::size_t>(-1);

// Built at start-up, so it must stay above kVerbs: objects of one source file are initialized in
// the order of their definitions, and the export row reads this one.
const std::string kExportOperands = export_format_names("|", "|") + " DB...";

const VerbSpec kVerbs[] = {
    {"", "[DIR]", 0, 1, "work on the databases in DIR (default: the current directory)",
     kProgramOptions, true, run_full_screen},
    {"check",
     "DB...",
     1,
     kAny,
     "check databases for damage, changing nothing",
     {},
     false,
     run_check},
    {"search", "DB", 1, 1, "list the pages the browser's search finds", kSearchOptions, false,
     run_search},
    {"export", kExportOperands, 2, kAny, "write the databases' entries for other programs as one",
     kExportOptions, false, run_export_verb},
    {"compare", "A B", 2, 2, "list where two transcriptions of the pages differ", kCompareOptions,
     false, run_compare},
    {"link", "DB...", 1, kAny, "propose links between entries of different years", kLinkOptions,
     false, run_link},
};
}  // namespace

// The span looks into a table that lasts as long as the program. Since the table is filled at
// start-up, the initializers of other source files must not rely on it.
std::span<const VerbSpec> verbs() {
  return kVerbs;
}
