#pragma once

#include <cstdint>

#include "store/open_database.h"
#include "store/record_reader.h"

// Asks the processor for the records of a found page a little before they
// are read. The found pages lie scattered over both files in census order:
// without this, each page waits on memory first for its header and then
// for each run of its entries. Only records that come straight from a
// ReadingView are fetched so; otherwise nothing is done.
class PagePrefetcher {
 public:
  explicit PagePrefetcher(const OpenDatabase& db);

  // The header record of page `header`.
  void header(std::uint16_t header) const;
  // The person records that the slots of page `header` name; reads the
  // header, so it is best asked for a while before.
  void entries(std::uint16_t header) const;

 private:
  const OpenDatabase& db_;
  RecordReader headers_;
  RecordReader persons_;
};
