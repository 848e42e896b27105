/*
 * Looks up both citations of each kept link among the entries of the folder's databases and
 * reports the lost ones as findings against the links file. Each step can end the check early:
 * there is no answer when the folder cannot be opened or has no links file, a single error when
 * that file cannot be read, and only warnings about databases when one of them cannot be read.
 */
#include "cli/link_check.h"

#include "link/folder_entries.h"
#include "link/kept_links.h"
#include "text/cp437.h"

namespace {
using Severity = Finding::Severity;

// The citation as a researcher writes it: "1850 MA, Essex, Salem, page 12,
// line 3, SMITH John".
std::string citation_text(const LinkCitation& c) {
  std::string text = std::to_string(c.year);
  // A space follows the year and a comma each later place, whichever places are empty: 1850 with
  // no state gives "1850 Essex, Salem".
  const char* separator = " ";
  for (const std::string* place : {&c.state, &c.county, &c.district}) {
    if (place->empty()) continue;
    text += separator + cp437_to_utf8(*place);
    separator = ", ";
  }
  if (!c.page.empty()) text += ", page " + cp437_to_utf8(c.page);
  text += ", line " + std::to_string(c.slot) + ", " + cp437_to_utf8(c.surname) + ' ' +
          cp437_to_utf8(c.given_names);
  return text;
}

std::string dangling_text(const KeptLink& link, bool earlier_found, bool later_found) {
  const char* verdict = link.verdict == LinkVerdict::accepted ? "accepted" : "rejected";
  // Called only when at least one entry is lost. A single lost entry is told by its year alone,
  // since both citations stand before it: an 1850 to 1860 link without its later entry ends in
  // "the 1860 entry can no longer be found".
  const std::string lost =
      !earlier_found && !later_found
          ? "neither entry can be found any more"
          : "the " + std::to_string((earlier_found ? link.later : link.earlier).year) +
                " entry can no longer be found";
  return std::string("the ") + verdict + " link of " + citation_text(link.earlier) + " and " +
         citation_text(link.later) + ": " + lost;
}

void add_links_finding(Findings& findings, Severity severity, const std::string& text) {
  findings.add(kLinksFileName, 0, severity, text);
}
}  // namespace

std::optional<Findings> check_links(const std::string& folder) {
  std::error_code error;
  const DatabaseDirectory directory = DatabaseDirectory::open(folder, error);
  if (error) return std::nullopt;
  if (!directory.has_entry(std::string(kLinksFileName))) return std::nullopt;
  std::string problem;
  const std::optional<KeptLinks> links =
      read_kept_links(real_file_system(), directory, std::string(kLinksFileName), problem);
  Findings findings;
  if (!links) {
    add_links_finding(findings, Severity::error, "cannot be read: " + problem);
    return findings;
  }
  const FolderEntries read = read_folder_entries(folder);
  // Entries of a database that was not read would be reported lost.
  for (const UnreadDatabase& db : read.unread) {
    add_links_finding(findings, Severity::warning,
                      "the links were not checked: " + db.name + " cannot be read: " + db.problem);
  }
  if (!read.unread.empty()) return findings;
  const CitationIndex index(read.entries);
  for (const KeptLink& link : links->links()) {
    // One matching entry is enough; a citation that several entries match is not reported here.
    const bool earlier = !index.find(link.earlier).empty();
    const bool later = !index.find(link.later).empty();
    if (!earlier || !later)
      add_links_finding(findings, Severity::warning, dangling_text(link, earlier, later));
  }
  return findings;
}
