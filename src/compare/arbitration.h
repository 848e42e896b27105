#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "compare/transcription_compare.h"
#include "store/header_record.h"
#include "store/new_database.h"
#include "store/person_record.h"

// The arbitrator's answer to one difference: A's side, B's side, or a
// value of their own (for a field).
enum class Ruling { open, a, b, typed };

struct ArbitratedDifference {
  KeptDifference difference;
  Ruling ruling = Ruling::open;
  std::string typed;  // code page 437, for Ruling::typed
};

// Whether a difference is a field's, which can take a value typed anew;
// a page or an entry alone is kept from one side or left out.
bool takes_typed_value(const KeptDifference& difference);

// Two transcriptions of the same pages, compared for an arbitrator: every
// difference with its ruling, and the third transcription the rulings
// make. A and B are only read; both must outlive it.
class Arbitration {
 public:
  Arbitration(const ExportDatabase& a, const ExportDatabase& b);

  std::vector<ArbitratedDifference>& differences() { return differences_; }
  const std::vector<ArbitratedDifference>& differences() const { return differences_; }
  std::size_t open_count() const;

  // The page step a difference lies on: A's page, B's, or both.
  const PageStep& step_of(const KeptDifference& difference) const {
    return aligned_.steps[difference.place.step];
  }
  const ExportDatabase& a() const { return a_; }
  const ExportDatabase& b() const { return b_; }

  // The citation of the first page that the rulings would give more
  // entries than a page holds, if any.
  std::optional<PageCitation> overfull_page() const;

  // Calls `page` for each page of the new transcription in order, its
  // header and its entries as the rulings make them: a paired page is A's
  // with each field ruled for B or typed set so, its entries alone kept as
  // ruled; a page alone is kept whole or left out. Every ruling is made.
  using NewPage = std::function<void(const HeaderRecord&, std::span<const PersonBytes>)>;
  void for_each_page(const NewPage& page) const;

 private:
  struct PlannedPage {
    PagePlan plan;
    std::size_t first_difference, end_difference;
  };

  void paired_page(const PlannedPage& planned, const NewPage& page) const;
  // Whether the entry is on the new page as the rulings have it.
  bool kept(const EntryPlan& entry) const;
  Ruling ruling(std::size_t difference) const { return differences_[difference].ruling; }

  const ExportDatabase& a_;
  const ExportDatabase& b_;
  AlignedTranscriptions aligned_;
  std::vector<ArbitratedDifference> differences_;
  std::vector<PlannedPage> pages_;
};

// Writes the new transcription into the new, empty database `made` (made
// in `parent`) as every new database is written: whole or not at all.
NewDatabaseOutcome write_arbitrated_database(FileSystem& fs, const DatabaseDirectory& parent,
                                             const MadeDirectory& made,
                                             const Arbitration& arbitration);
