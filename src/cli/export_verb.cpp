#include "cli/export_verb.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cli/exit_codes.h"
#include "cli/links_file.h"
#include "export/export_command.h"
#include "link/export_links.h"

namespace {
constexpr std::array<std::pair<std::string_view, ExportOptions::Format>, 4> kFormats = {{
    {"csv", ExportOptions::Format::csv},
    {"gedcom", ExportOptions::Format::gedcom},
    {"sqlite", ExportOptions::Format::sqlite},
    {"xlsx", ExportOptions::Format::xlsx},
}};
}  // namespace

int run_export_verb(const CommandLine& line, VerbContext& context) {
  const std::string& format = line.operands.front();
  ExportOptions options;
  const auto known = std::find_if(kFormats.begin(), kFormats.end(),
                                  [&](const auto& entry) { return entry.first == format; });
  if (known == kFormats.end()) {
    context.err << "rolvane export: unknown format '" << format
                << "' (csv, gedcom, sqlite or xlsx)\nTry 'rolvane --help' for more information.\n";
    return kExitUsage;
  }
  options.format = known->second;
  // A proposal joins no one: only SQLite's table of links can list it.
  if (line.has("proposed") && options.format != ExportOptions::Format::sqlite) {
    context.err << "rolvane export: --proposed lists proposals in SQLite's links table only\n"
                   "Try 'rolvane --help' for more information.\n";
    return kExitUsage;
  }
  options.database = line.operands.back();
  options.year = line.value("year").value_or("");
  options.output = line.value("o").value_or("");
  options.bom = line.has("bom");
  options.gedcom_version = line.value("gedcom").value_or(options.gedcom_version);
  options.read_links = [&line](const ExportDatabase& db, std::vector<PersonLink>& links,
                               std::ostream& err) {
    const std::optional<KeptLinks> kept =
        judged_links(links_file_of(line, line.operands.back()), "rolvane: export: ", err);
    if (kept) links = export_links(db, *kept, line.has("proposed"));
    return kept.has_value();
  };
  return run_export(options, context.out, context.err);
}
