#pragma once

#include <ostream>
#include <string>

#include "export/export_format.h"

// The export verb: `rolvane export FORMAT DB ...`, its options as the
// command line gives them.
struct ExportOptions {
  using Format = ExportFormat;
  Format format = Format::csv;
  std::string database = {};  // the database directory
  std::string year = {};      // one census year; empty for all
  // A file, "-" or empty for standard output (not for SQLite). For CSV of
  // all years, a folder (empty: the current one) receiving DB-YEAR.csv.
  std::string output = {};
  bool bom = false;                    // CSV: a byte-order mark first
  std::string gedcom_version = "7.0";  // or "5.5.1"
};

// Runs the export, writing standard output's share to `out` and messages
// to `err`; answers the exit code. The database is only read.
int run_export(const ExportOptions& options, std::ostream& out, std::ostream& err);
