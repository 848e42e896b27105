#pragma once

#include <functional>
#include <ostream>

// How the text of a report reaches its file. The printers write code page
// 437, which the programs and printers that read the reports have always
// taken; UTF-8 is for reading a report in a terminal or editor of today.
enum class ReportEncoding {
  cp437,
  // The upper half of code page 437 (accented letters, box drawing) as
  // Unicode; ASCII, and so the CR LF line ends, as it is.
  utf8,
};

// Among the full-screen program's arguments, asks for the reports in UTF-8
// rather than code page 437.
inline constexpr const char* kUtf8ReportsArgument = "--utf8-reports";

// Runs `write` on a stream whose text reaches `out` in `encoding`, every
// byte of it through one transform. When `out` fails to take it, `out` is
// made bad.
void write_encoded(std::ostream& out, ReportEncoding encoding,
                   const std::function<void(std::ostream&)>& write);
