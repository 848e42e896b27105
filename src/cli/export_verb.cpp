#include "cli/export_verb.h"

#include "cli/links_file.h"
#include "exit/exit_status.h"
#include "exit/usage_error.h"
#include "export/export_command.h"
#include "link/export_links.h"

int run_export_verb(const CommandLine& line, VerbContext& context) {
  const std::string& format = line.operands.front();
  ExportOptions options;
  const NamedExportFormat* known = find_export_format(format);
  if (known == nullptr) {
    context.err << usage_error_message(
        "rolvane export",
        "unknown format '" + format + "' (" + export_format_names(", ", " or ") + ")");
    return kExitUsage;
  }
  options.format = known->format;
  // A proposal joins no one: only SQLite's table of links can list it.
  if (line.has("proposed") && options.format != ExportOptions::Format::sqlite) {
    context.err << usage_error_message("rolvane export",
                                       "--proposed lists proposals in SQLite's links table only");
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
