#include "link/folder_links.h"

#include <algorithm>
#include <filesystem>

#include "link/page_copies.h"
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
  const bool was_read = index_ && folder == folder_;
  if (was_read && print == fingerprint_) return;
  fingerprint_ = std::move(print);
  folder_ = folder;
  FolderEntries read = read_folder_entries(folder);
  // Opening a database rewrites its scratch header: its files change and
  // its entries stay, and the links proposed between them stay too.
  if (was_read && read.databases == read_.databases && read.entries == read_.entries) {
    read_.unread = std::move(read.unread);
    return;
  }
  index_.reset();
  read_ = std::move(read);
  index_.emplace(read_.entries);
  propose_once_a_page();
}

// The linker reads each page once, however many databases hold it.
void FolderLinks::propose_once_a_page() {
  LinkPeople people = link_people(read_.entries);
  const std::vector<std::size_t> was = drop_copied_pages(people);
  proposals_ = propose_links(people);
  for (LinkProposal& p : proposals_) {
    p.earlier = was[p.earlier];
    p.later = was[p.later];
  }
}

std::vector<std::size_t> FolderLinks::copies_of(std::size_t entry) const {
  std::vector<std::size_t> copies = index_->find(citation_of(read_.entries[entry]));
  if (std::ranges::find(copies, entry) == copies.end()) copies.push_back(entry);
  return copies;
}

// The copy of the entry in `database`, where that holds one; else its copy
// in the first database that does, the same whichever copy is given.
std::size_t FolderLinks::copy_in(std::size_t entry, std::size_t database) const {
  const std::vector<std::size_t> copies = copies_of(entry);
  for (std::size_t copy : copies) {
    if (read_.entries[copy].database == database) return copy;
  }
  return *std::ranges::min_element(copies);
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
  const std::size_t database = read_.entries[entry].database;
  const std::vector<std::size_t> copies = copies_of(entry);
  const auto is_copy = [&](std::size_t i) { return std::ranges::find(copies, i) != copies.end(); };
  std::vector<OtherYearEntry> others;
  // Each other entry once, as the entry's own database holds it if it does.
  const auto add = [&](std::size_t other, OtherYearEntry shown) {
    shown.entry = copy_in(other, database);
    if (std::ranges::find(others, shown.entry, &OtherYearEntry::entry) == others.end())
      others.push_back(std::move(shown));
  };
  const std::map<EntryPair, LinkVerdict> judged = verdicts_on_entries(links, *index_);
  const auto add_judged = [&](LinkVerdict wanted) {
    for (const auto& [pair, verdict] : judged) {
      if (verdict != wanted || (!is_copy(pair.first) && !is_copy(pair.second))) continue;
      add(is_copy(pair.first) ? pair.second : pair.first, {0, verdict, std::nullopt});
    }
  };
  add_judged(LinkVerdict::accepted);
  for (const LinkProposal& p : proposals_) {
    if ((!is_copy(p.earlier) && !is_copy(p.later)) ||
        judged.contains(std::minmax(p.earlier, p.later)))
      continue;
    add(is_copy(p.earlier) ? p.later : p.earlier, {0, std::nullopt, p});
  }
  // The rejected stay in sight, never proposed, so that a rejection made by
  // mistake can be undone.
  add_judged(LinkVerdict::rejected);
  std::ranges::stable_sort(others, {},
                           [&](const OtherYearEntry& o) { return read_.entries[o.entry].year; });
  return others;
}
