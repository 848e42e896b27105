#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "link/link_citation.h"
#include "store/database_directory.h"
#include "store/file_system.h"

// The links the user has judged, kept in one text file of the data folder:
// a heading, then one line per pair of entries, tab-separated and UTF-8:
// the verdict ("accepted" or "rejected"), then each entry's citation (year,
// state, county, district, page, slot, surname, given names), the earlier
// census first. A control byte in a field (a tab, a line end) is written
// as \x and its two hex digits, a backslash as \\.

inline constexpr std::string_view kLinksFileName = "rolvane-links.tsv";

enum class LinkVerdict { accepted, rejected };

struct KeptLink {
  LinkVerdict verdict;
  LinkCitation earlier, later;
};

class KeptLinks {
 public:
  const std::vector<KeptLink>& links() const { return links_; }
  // Keeps the verdict on the pair, in place of any earlier one on it.
  void judge(LinkVerdict verdict, const LinkCitation& a, const LinkCitation& b);
  // Forgets the verdict on the pair, if there was one.
  void forget(const LinkCitation& a, const LinkCitation& b);

 private:
  std::vector<KeptLink>::iterator find(const LinkCitation& a, const LinkCitation& b);
  void index(std::size_t position);

  // In the order they were first judged, as the file keeps them.
  std::vector<KeptLink> links_;
  // The position in links_ of each pair, by a hash of the pair in either
  // order: a file of a hundred thousand verdicts is read in one pass.
  std::unordered_multimap<std::size_t, std::size_t> by_pair_;
};

// The verdicts as pairs of the entries read (their indices, the lesser
// first), each pair the entries the two citations name: a page held by
// two databases gives a pair for each copy. Verdicts whose entries are not
// among those read are left out.
using EntryPair = std::pair<std::size_t, std::size_t>;
std::map<EntryPair, LinkVerdict> verdicts_on_entries(const KeptLinks& links,
                                                     const CitationIndex& index);

std::string links_file_text(const KeptLinks& links);

// The links of a file's text; nothing, with `problem` saying which line is
// wrong and how, when it is not such a file. A damaged file is never read
// in part: what was judged in it would be lost at the next write.
std::optional<KeptLinks> parse_links_file(std::string_view text, std::string& problem);

// The links kept in the file `name` of `folder`: none when there is no such
// file; nothing, with `problem` saying why, when it cannot be read or is
// not a links file.
std::optional<KeptLinks> read_kept_links(FileSystem& fs, const DatabaseDirectory& folder,
                                         const std::string& name, std::string& problem);

// Writes the file anew, beside it and renamed over it.
[[nodiscard]] std::error_code write_kept_links(FileSystem& fs, const DatabaseDirectory& folder,
                                               const std::string& name, const KeptLinks& links);
