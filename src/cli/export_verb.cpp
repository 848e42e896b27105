#include "cli/export_verb.h"

#include "exit/exit_status.h"
#include "exit/usage_error.h"
#include "export/export_command.h"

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
  options.database = line.operands.back();
  options.year = line.value("year").value_or("");
  options.output = line.value("o").value_or("");
  options.bom = line.has("bom");
  options.gedcom_version = line.value("gedcom").value_or(options.gedcom_version);
  return run_export(options, context.out, context.err);
}
