#pragma once

#include <string>
#include <string_view>

// The formats the entries are exported in, each by the name the command
// line, its messages and the documentation give it.
enum class ExportFormat { csv, gedcom, sqlite, xlsx };

struct NamedExportFormat {
  ExportFormat format;
  std::string_view name;
};

inline constexpr NamedExportFormat kExportFormats[] = {
    {ExportFormat::csv, "csv"},
    {ExportFormat::gedcom, "gedcom"},
    {ExportFormat::sqlite, "sqlite"},
    {ExportFormat::xlsx, "xlsx"},
};

// The format of that name; null for a name no format has.
const NamedExportFormat* find_export_format(std::string_view name);

// The formats' names in their order, between them `separator`, before the
// last `last_separator`: "csv|gedcom|sqlite|xlsx", "csv, gedcom, sqlite or
// xlsx".
std::string export_format_names(std::string_view separator, std::string_view last_separator);
