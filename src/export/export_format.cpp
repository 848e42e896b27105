/*
 * Looks up export formats by name and lists their names, both straight from kExportFormats, so a
 * format added to that table is found and listed without a change here.
 */
#include "export/export_format.h"

#include <algorithm>
#include <iterator>

const NamedExportFormat* find_export_format(std::string_view name) {
  const auto found = std::ranges::find(kExportFormats, name, &NamedExportFormat::name);
  return found == std::end(kExportFormats) ? nullptr : found;
}

std::string export_format_names(std::string_view separator, std::string_view last_separator) {
  std::string names;
  for (const NamedExportFormat& format : kExportFormats) {
    // The element's address tells its position, so the loop has to bind by reference.
    if (&format == std::end(kExportFormats) - 1) {
      names += last_separator;
    } else if (&format != std::begin(kExportFormats)) {
      names += separator;
    }
    names += format.name;
  }
  return names;
}
