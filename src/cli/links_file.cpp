/*
 * Settles which links file goes with the databases of a command line, and reads the verdicts kept
 * in it. A file named by --links comes before the one beside the databases.
 */
#include "cli/links_file.h"

#include "link/folder_entries.h"

std::filesystem::path links_file_of(const CommandLine& line, const std::string& database) {
  if (std::optional<std::string> named = line.value("links")) return *named;
  std::filesystem::path path = database;
  // A trailing slash leaves no file name: "data/db/" is first cut to "data/db", or its parent
  // would be the database itself and not "data".
  if (!path.has_filename()) path = path.parent_path();
  return path.parent_path() / kLinksFileName;
}

std::optional<std::filesystem::path> shared_links_file(const CommandLine& line,
                                                       std::span<const std::string> databases) {
  // There must be at least one database, since front() is read on either path.
  if (line.has("links")) return links_file_of(line, databases.front());
  const auto folder = [](const std::string& d) {
    return std::filesystem::path(data_folder_of(d)).lexically_normal();
  };
  for (const std::string& d : databases.subspan(1)) {
    if (folder(d) != folder(databases.front())) return std::nullopt;
  }
  return links_file_of(line, databases.front());
}

std::optional<KeptLinks> judged_links(const std::filesystem::path& file, std::string_view who,
                                      std::ostream& err) {
  std::error_code error;
  const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
  const DatabaseDirectory directory = DatabaseDirectory::open(folder, error);
  // Holds the reason when the folder cannot be opened, as read_kept_links is then not called to
  // give one.
  std::string problem = error.message();
  std::optional<KeptLinks> links;
  if (!error) links = read_kept_links(real_file_system(), directory, file.filename(), problem);
  if (!links) err << who << file.string() << ": cannot read the links: " << problem << '\n';
  return links;
}
