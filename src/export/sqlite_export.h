#pragma once

#include <ostream>
#include <string>

#include "export/census_pages.h"
#include "export/export_persons.h"
#include "store/file_system.h"

// The SQLite export: a table `pages` (one row per page, every header field
// by name), a table `entries` (one row per entry: its page, slot, person
// record, names and person_id, shared by the entries of one person), a
// table `links` (the pairs of entries linked, accepted or only proposed)
// and one table per census year (`census_1880`) with
// that year's own columns by name, each row pointing at its entry and page;
// views `persons` and `households` over the years. From several databases
// every table's rows name their database first (a column `database`), and
// a page is named by its database and header_no. What was typed is TEXT,
// the program's own numbers INTEGER. The file is built beside its name and
// put in place, through `fs`, only when complete.
struct SqliteRequest {
  const CensusYear* year;  // nullptr: every year
  std::string output;      // the database file to make
  // Who the entries are; nullptr: every entry a person of its own.
  const ExportPersons* persons = nullptr;
};

// Answers the exit code; "-" goes to `out`, messages to `err`, what was read to `pass`.
int export_sqlite(const ExportDatabases& dbs, const SqliteRequest& request, std::ostream& out,
                  std::ostream& err, CensusPass& pass, FileSystem& fs = real_file_system());
