#pragma once

#include <ostream>
#include <string>

#include "export/census_pages.h"
#include "export/export_persons.h"
#include "export/gedcom_lines.h"

// The GEDCOM export: a source record per census year, state and county; a
// shared note per page with its transcription; an individual for each
// person entry (1850 to 1920) or household head (1790 to 1840), each with a
// census event of its own citing the source; entries linked as one person
// are one individual with a census event for each. No families are made
// up: a census relationship is evidence, not a family. The sources are
// settled in a first pass over the pages, the individuals by the persons;
// the pages' records are then formatted on worker threads and written in
// census order, so the file is the same on any number of processors.
struct GedcomRequest {
  const CensusYear* year;  // nullptr: every year
  std::string output;      // a file, "-" or empty for standard output
  GedcomVersion version;
  // Who the entries are; nullptr: every entry a person of its own.
  const ExportPersons* persons = nullptr;
};

// Answers the exit code; messages go to `err`, what was read to `pass`.
int export_gedcom(const ExportDatabases& dbs, const GedcomRequest& request, std::ostream& out,
                  std::ostream& err, CensusPass& pass);
