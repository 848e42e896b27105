#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/folder_entries.h"
#include "link/kept_links.h"
#include "link/link_citation.h"
#include "link/linker.h"

// An entry of another census year as it stands to an entry: linked by the
// user, or proposed by the linker.
struct OtherYearEntry {
  std::size_t entry;  // among the folder's entries
  std::optional<LinkVerdict> verdict;
  std::optional<LinkProposal> proposal;
};

// The entries of a data folder's databases and the links proposed between
// them, read once and kept while no file of the folder's databases changes:
// proposing links over a folder takes far longer than a key should.
class FolderLinks {
 public:
  FolderLinks() = default;
  FolderLinks(const FolderLinks&) = delete;
  FolderLinks& operator=(const FolderLinks&) = delete;

  // Reads the folder anew when a file of one of its databases changed, or
  // a database came or went, since it was last read.
  void refresh(const std::string& folder);

  const FolderEntries& read() const { return read_; }
  const CitationIndex& index() const { return *index_; }

  // The entry on line `slot` of page `header_no` of the database `name`.
  std::optional<std::size_t> find(const std::string& name, std::uint16_t header_no,
                                  std::size_t slot) const;

  // The entries of other years the user accepted as the same person as
  // `entry`, then those proposed for it and not judged, by year.
  std::vector<OtherYearEntry> other_years(std::size_t entry, const KeptLinks& links) const;

 private:
  std::string folder_, fingerprint_;
  FolderEntries read_;
  std::optional<CitationIndex> index_;
  std::vector<LinkProposal> proposals_;
};
