#include "link/folder_links.h"

#include <algorithm>
#include <filesystem>

#include "store/working_directory.h"

namespace {
namespace fs = std::filesystem;

// What changes whenever a database of the folder is written: the name,
// size and time of every file of every subdirectory.
std::string fingerprint_of(const std::string& folder) {
  std::string print;
  for (const std::string& name : list_subdirectories(folder).value_or(std::vector<std::string>{})) {
    print += name + '/';
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(folder) / name, ec), end; !ec && it != end;
         it.increment(ec)) {
      std::error_code size_ec, time_ec;
      const auto size = it->file_size(size_ec);
      const auto time = it->last_write_time(time_ec).time_since_epoch().count();
      print += it->path().filename().string() + ':' + std::to_string(size_ec ? 0 : size) + ':' +
               std::to_string(time_ec ? 0 : time) + ';';
    }
    print += '\n';
  }
  return print;
}
}  // namespace

void FolderLinks::refresh(const std::string& folder) {
  std::string print = fingerprint_of(folder);
  if (index_ && folder == folder_ && print == fingerprint_) return;
  index_.reset();
  read_ = read_folder_entries(folder);
  index_.emplace(read_.entries);
  proposals_ = propose_links(read_.entries);
  folder_ = folder;
  fingerprint_ = std::move(print);
}

std::optional<std::size_t> FolderLinks::find(const std::string& name, std::uint16_t header_no,
                                             std::size_t slot) const {
  const auto db = std::ranges::find(read_.databases, name);
  if (db == read_.databases.end()) return std::nullopt;
  const auto database = static_cast<std::size_t>(db - read_.databases.begin());
  const auto at = std::ranges::find_if(read_.entries, [&](const LinkEntry& e) {
    return e.database == database && e.header_no == header_no && e.slot == slot;
  });
  if (at == read_.entries.end()) return std::nullopt;
  return static_cast<std::size_t>(at - read_.entries.begin());
}

std::vector<OtherYearEntry> FolderLinks::other_years(std::size_t entry,
                                                     const KeptLinks& links) const {
  const std::map<EntryPair, LinkVerdict> judged = verdicts_on_entries(links, *index_);
  std::vector<OtherYearEntry> others;
  for (const auto& [pair, verdict] : judged) {
    if (verdict != LinkVerdict::accepted || (pair.first != entry && pair.second != entry)) continue;
    others.push_back({pair.first == entry ? pair.second : pair.first, verdict, std::nullopt});
  }
  for (const LinkProposal& p : proposals_) {
    if (p.earlier != entry && p.later != entry) continue;
    if (judged.contains(std::minmax(p.earlier, p.later))) continue;
    others.push_back({p.earlier == entry ? p.later : p.earlier, std::nullopt, p});
  }
  std::ranges::stable_sort(others, {},
                           [&](const OtherYearEntry& o) { return read_.entries[o.entry].year; });
  return others;
}
