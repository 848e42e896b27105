/*
 * Checks the command line of an export, gathers its settings into one options object and hands
 * that to the export proper. Wrong usage ends here with a message and the usage exit code. The
 * links are not read here but by a callback, which needs the databases that the export passes to
 * it.
 */
#include "cli/export_verb.h"

#include <filesystem>
#include <optional>

#include "cli/export_person_links.h"
#include "cli/links_file.h"
#include "exit/exit_status.h"
#include "exit/usage_error.h"
#include "export/export_command.h"

int run_export_verb(const CommandLine& line, VerbContext& context) {
  // The first operand is the format and the rest are databases, so the caller must ensure at least
  // one operand.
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
  options.databases.assign(line.operands.begin() + 1, line.operands.end());
  const std::optional<std::filesystem::path> links_file =
      shared_links_file(line, options.databases);
  if (!links_file) {
    context.err << usage_error_message("rolvane export", kLinksOfDifferentFolders);
    return kExitUsage;
  }
  options.year = line.value("year").value_or("");
  options.output = line.value("o").value_or("");
  options.bom = line.has("bom");
  // Without the option, the default already in the options stays.
  options.gedcom_version = line.value("gedcom").value_or(options.gedcom_version);
  // The callback holds references to locals of this function, so it must not be called after
  // run_export returns.
  options.read_links = [&](const ExportDatabases& dbs, std::vector<PersonLink>& links,
                           std::ostream& err) {
    const std::optional<KeptLinks> kept = judged_links(*links_file, "rolvane: export: ", err);
    if (!kept) return false;
    std::size_t unclear = 0;
    links = export_person_links(dbs, *kept, line.has("proposed"), unclear);
    // Unclear links only cause a warning; the export goes on with the others.
    if (unclear > 0) {
      err << "rolvane: export: " << links_file->string() << ": warning: " << unclear
          << " accepted link(s) left out: their citations name entries on more than one page\n";
    }
    return true;
  };
  return run_export(options, context.out, context.err);
}
