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
  // a database came or went, since it was last read; proposes the links
  // anew when what was read differs.
  void refresh(const std::string& folder);

  const FolderEntries& read() const { return read_; }
  const CitationIndex& index() const { return *index_; }

  // The entry on line `slot` of page `header_no` of the database `name`.
  std::optional<std::size_t> find(const std::string& name, std::uint16_t header_no,
                                  std::size_t slot) const;

  // The entries of other years the user accepted as the same person as
  // `entry`, those proposed for it and not judged, and those the user
  // rejected: by year, and within a year in that order. A page that several databases hold is
  // one page: an entry of another year is given once, from the entry's
  // own database where that holds it.
  std::vector<OtherYearEntry> other_years(std::size_t entry, const KeptLinks& links) const;

 private:
  void propose_once_a_page();
  std::vector<std::size_t> copies_of(std::size_t entry) const;
  std::size_t copy_in(std::size_t entry, std::size_t database) const;

  std::string folder_, fingerprint_;
  FolderEntries read_;
  std::optional<CitationIndex> index_;
  // Between the entries read, each page's first copy standing for all.
  std::vector<LinkProposal> proposals_;
};
