#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "export/census_pages.h"
#include "export/export_format.h"
#include "export/export_persons.h"

// The export verb: `rolvane export FORMAT DB... ...`, its options as the
// command line gives them.
struct ExportOptions {
  using Format = ExportFormat;
  Format format = Format::csv;
  // The database directories, in the order given: one, or several that
  // go out as one export.
  std::vector<std::string> databases = {};
  std::string year = {};  // one census year; empty for all
  // A file, "-" or empty for standard output (not for SQLite). For CSV of
  // all years, a folder (empty: the current one) receiving DB-YEAR.csv
  // (of several databases, census-YEAR.csv).
  std::string output = {};
  bool bom = false;                    // CSV: a byte-order mark first
  std::string gedcom_version = "7.0";  // or "5.5.1"
  // Reads the links among the databases' entries into the vector; false,
  // having said why on the stream, when they cannot be read. None: every
  // entry a person of its own.
  std::function<bool(const ExportDatabases&, std::vector<PersonLink>&, std::ostream&)> read_links =
      {};
};

// Runs the export, writing standard output's share to `out` and messages
// to `err`; answers the exit code. The databases are only read.
int run_export(const ExportOptions& options, std::ostream& out, std::ostream& err);
