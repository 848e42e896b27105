#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "report/report_encoding.h"
#include "store/database_directory.h"
#include "store/file_system.h"

// The report files are text the user gathers over many runs and prints: a
// write that fails must not cost what they held before it.

enum class ReportOutcome {
  written,
  not_created,   // the file could not be opened or made; nothing was written
  write_failed,  // the file is as it was before
};

// Appends all that `write` writes, in `encoding`, to the report file `name`
// of `directory`, made when there is none, as a replacement (see
// replace_report) that holds the old report, byte for byte, and then the
// new text: a failure or a crash at any moment leaves the old report whole,
// never part of a piece after it.
ReportOutcome append_to_report(FileSystem& fs, const DatabaseDirectory& directory,
                               const std::string& name, const std::string& temporary_name,
                               ReportEncoding encoding,
                               const std::function<void(std::ostream&)>& write);

// Writes the report file `name` of `directory` anew with what `write`
// writes, in `encoding`: under `temporary_name` beside it first, forced to the device, then renamed
// over it. Until that rename the old report is untouched; when anything fails the temporary file
// goes and the old report stays as it was. The new file gets the old one's permissions, and an old
// report that may not be written is not replaced either: not_created.
ReportOutcome replace_report(FileSystem& fs, const DatabaseDirectory& directory,
                             const std::string& name, const std::string& temporary_name,
                             ReportEncoding encoding,
                             const std::function<void(std::ostream&)>& write);
