/*
 * Opens every database before reading any, so that a failed opening leaves `out` as it was; the
 * reading then takes them all together, numbered from 0.
 */
#include "link/link_databases.h"

#include <memory>

#include "export/census_pages.h"

std::optional<UnopenedDatabase> read_link_databases(const std::vector<std::string>& directories,
                                                    LinkPeople& out) {
  std::vector<std::unique_ptr<ExportDatabase>> databases;
  std::vector<const ExportDatabase*> opened;
  for (std::size_t d = 0; d < directories.size(); ++d) {
    // Held by pointer, so the addresses in `opened` survive the vector's growth.
    databases.push_back(std::make_unique<ExportDatabase>());
    std::error_code error;
    if (!open_export_database(directories[d], *databases.back(), error))
      return UnopenedDatabase{d, error};
    opened.push_back(databases.back().get());
  }
  read_link_people(opened, 0, out);
  return std::nullopt;
}
