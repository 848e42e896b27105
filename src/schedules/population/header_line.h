#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/header_field.h"
#include "store/header_record.h"

// One line of a page box's header block: a printf-style format whose first
// and last %c are the frame, with one %s conversion (with or without a
// width, "-" for left-aligned) for each field, in order. The places of
// `fields` after the line's last field stay empty.
// The format is checked when the table is compiled, so that no slip in it
// can fail while a report is written.
struct HeaderLine {
  consteval HeaderLine(std::string_view format_text,
                       std::array<std::optional<HeaderField>, 5> line_fields)
      : format(format_text), fields(line_fields) {
    std::size_t frames = 0;
    std::size_t texts = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
      if (format[i] != '%') continue;
      if (++i < format.size() && format[i] == '-') ++i;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
      if (i == format.size()) throw "a conversion runs off the end of the format";
      if (format[i] == 'c') {
        ++frames;
      } else if (format[i] == 's') {
        if (texts == fields.size() || !fields.at(texts)) throw "a %s without its field";
        ++texts;
      } else {
        throw "a conversion other than %s and %c";
      }
    }
    if (frames != 2) throw "a line has two frame characters";
    if (texts < fields.size() && fields.at(texts)) throw "a field without its %s";
  }

  std::string_view format;
  std::array<std::optional<HeaderField>, 5> fields;
};

// The line with the frame character 186 for each %c, the header's fields for
// the %s conversions, and a report line end for each "\n".
std::string format_header_line(const HeaderLine& line, const HeaderRecord& header);
// The same appended to `out`.
void append_header_line(std::string& out, const HeaderLine& line, const HeaderRecord& header);
