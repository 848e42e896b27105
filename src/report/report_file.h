#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "store/file_system.h"

// The report files are text the user gathers over many runs and prints: a
// write that fails must not cost what they held before it.

enum class ReportOutcome {
  written,
  not_created,   // the file could not be opened or made; nothing was written
  write_failed,  // the file is as it was before
  left_partial,  // a failed append could not be cut back
};

// Appends all that `write` writes to the report file `path`, made when
// there is none. When a write fails the file is cut back to its length
// before, so that it holds only whole pieces (a file made for this append
// is removed again).
ReportOutcome append_to_report(FileSystem& fs, const std::string& path,
                               const std::function<void(std::ostream&)>& write);

// Writes the report file `path` anew with what `write` writes: under
// `temporary_path` beside it first, forced to the device, then renamed over
// it. Until that rename the old report is untouched; when anything fails
// the temporary file goes and the old report stays as it was.
ReportOutcome replace_report(FileSystem& fs, const std::string& path,
                             const std::string& temporary_path,
                             const std::function<void(std::ostream&)>& write);
