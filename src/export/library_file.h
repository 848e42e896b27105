#pragma once

#include <functional>
#include <ostream>
#include <string>

// An export that a library writes by file name (an SQLite database, a
// workbook), put where the other exports' output goes: built under a
// temporary name beside `output` and renamed over it only when complete, so
// that a failed export leaves the old file as it was and no partial one. A
// device or a pipe is never replaced: the finished file is built in the
// temporary folder and copied into it; "-" copies it to `out`.
//
// `fill` makes the file at the path it is given and answers why it failed,
// or "" when it did not. Answers the exit code; messages go to `err`.
using FillLibraryFile = std::function<std::string(const std::string& path)>;
int write_library_file(const std::string& output, std::ostream& out, std::ostream& err,
                       const FillLibraryFile& fill);
