#pragma once

#include <string_view>

// Report files are written as bytes for PC tools: every line ends with CR LF,
// whatever the platform's own line end.
inline constexpr std::string_view kReportLineEnd = "\r\n";
