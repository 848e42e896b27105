#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../store/scratch_directory.h"
#include "store/open_database.h"
#include "support/record_bytes.h"

// A person record as the entry forms leave one: surname and other names
// padded to their widths, the surname's Soundex code beside it. The code
// is given rather than computed, so that a test states which names share
// one.
std::string entry_bytes(std::uint16_t header_no, std::string_view surname, std::string_view code,
                        std::string_view other_names);

// A database of the given header records (the scratch header is put in
// front) and person records, written to a scratch directory and opened the
// way the browser opens one.
class SearchDatabase {
 public:
  SearchDatabase(const std::vector<std::string>& headers, const std::vector<std::string>& persons);

  OpenDatabase& db() { return db_; }
  const std::string& directory() const { return dir_.path(); }

 private:
  ScratchDirectory dir_;
  OpenDatabase db_;
};
