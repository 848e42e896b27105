#pragma once

#include <ostream>
#include <string>

#include "export/census_pages.h"
#include "export/export_persons.h"

// The CSV export: one census year to a file or standard output, or every
// year present to a file of its own in a folder.
struct CsvRequest {
  const CensusYear* year;     // nullptr: every year, one file each
  std::string output;         // as ExportOptions::output
  std::string database_name;  // names the files of every year: NAME-1850.csv
  bool bom;
  // Who the entries are; nullptr: every entry a person of its own.
  const ExportPersons* persons = nullptr;
};

// Answers the exit code; messages go to `err`, what was read to `pass`.
int export_csv(const ExportDatabases& dbs, const CsvRequest& request, std::ostream& out,
               std::ostream& err, CensusPass& pass);
