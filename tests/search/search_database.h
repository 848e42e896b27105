#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../store/scratch_directory.h"
#include "store/open_database.h"
#include "support/record_bytes.h"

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

// Three hundred pages, more than one worker's share, of a household year
// and two population years, each with one to four entries.
SearchDatabase many_pages();
