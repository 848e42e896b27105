#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "export/census_pages.h"
#include "export/export_persons.h"
#include "export/gedcom_lines.h"
#include "export/gedcom_table.h"

// The records of one census page in a GEDCOM file: a shared note with the
// page's transcription, and an individual for each person entry (1850 to
// 1920) or household head (1790 to 1840), each with a census event of its
// own citing the page's source. An entry linked to an earlier one of its
// person has no individual of its own: its name and its census event go
// into the individual of the person's first entry, formatted beforehand.
// Pages are written independently of each other, so that threads may
// format them at once.

// The title of the source of the page's year, state and county, which
// pages share: "1880 U.S. census, population schedule, Sangamon County,
// Illinois".
std::string gedcom_source_title(const CensusPage& page);

// What a page's records point at, settled before any page is written.
struct GedcomPageIds {
  std::string source;      // its source's cross-reference
  std::string_view title;  // its source's title, which its note begins with
};

// What an entry joined to an earlier one of its person brings to the
// person's individual: its name, its sex (M, F or empty) and its census
// event's lines.
struct GedcomJoinedEntry {
  std::string name, sex, event;
};
// By the entry's number in the export.
using GedcomJoinedEntries = std::unordered_map<std::uint32_t, GedcomJoinedEntry>;

// What the pages of one census year share.
struct GedcomYearPlan;

// Formats pages' records into a block of its own, one for each thread that
// formats: what every entry of a page shares (its census event's date,
// place and citation, its note's heading) is formatted once for the page,
// and the memory of one page serves the next.
class GedcomPages {
 public:
  explicit GedcomPages(GedcomVersion version) : lines_(text_, version) {}
  GedcomPages(const GedcomPages&) = delete;
  GedcomPages& operator=(const GedcomPages&) = delete;

  // Empties the block.
  void clear() { text_.clear(); }
  std::string_view text() const { return text_; }

  // Appends the page's records. The individuals are numbered by person:
  // "I" and the person's number.
  void append(const CensusPage& page, const GedcomPageIds& ids, const ExportPersons& persons,
              const GedcomJoinedEntries& joined);
  // Adds to `joined` what the page's entries joined to an earlier one of
  // their person bring to it; the block is left as it was.
  void add_joined(const CensusPage& page, const GedcomPageIds& ids, const ExportPersons& persons,
                  GedcomJoinedEntries& joined);

 private:
  bool v70() const { return lines_.version() == GedcomVersion::v70; }
  void begin_page(const CensusPage& page, const GedcomPageIds& ids);
  void append_where();
  void append_note_xref();
  void append_address(GedcomLines& lines) const;
  void page_note();
  // Of the entry at its place among the page's entries.
  void person(std::size_t entry, std::uint32_t number,
              const std::vector<const GedcomJoinedEntry*>& later);
  void name_of(std::size_t entry, std::string& name) const;
  std::string_view sex_of(std::size_t entry) const;
  std::string_view value_of(std::size_t entry, std::size_t column) const;
  void census_event(std::size_t entry);
  void tallies(std::size_t entry);
  void role(std::size_t entry);
  void transcribed_row(std::size_t entry);

  std::string text_;
  GedcomLines lines_;  // into text_
  // The page being written, and what its entries' records share.
  const CensusPage* page_ = nullptr;
  const GedcomPageIds* ids_ = nullptr;
  const GedcomYearPlan* plan_ = nullptr;
  std::string where_, note_xref_;
  std::string event_head_, event_tail_;  // the lines before the age, and after the tallies
  GedcomTable table_;
  std::string name_;  // made again for each entry
  std::vector<const GedcomJoinedEntry*> later_;
};
