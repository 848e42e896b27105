#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "store/header_field.h"
#include "store/header_record.h"

// One line of a page box's header block: a printf-style format whose first
// and last %c are the frame, with one %s conversion (with or without a
// width, "-" for left-aligned) for each field, in order. The places of
// `fields` after the line's last field stay empty.
struct HeaderLine {
  std::string_view format;
  std::array<std::optional<HeaderField>, 5> fields;
};

// The line with the frame character 186 for each %c, the header's fields for
// the %s conversions, and a report line end for each "\n".
std::string format_header_line(const HeaderLine& line, const HeaderRecord& header);
// The same appended to `out`.
void append_header_line(std::string& out, const HeaderLine& line, const HeaderRecord& header);
