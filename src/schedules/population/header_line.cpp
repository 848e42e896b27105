#include "schedules/population/header_line.h"

#include <cstddef>

#include "text/box_characters.h"
#include "text/report_line.h"

namespace {
// Appends `text` padded with spaces to `width`, on the right when
// left-aligned, on the left otherwise; a longer text is kept whole.
void append_padded(std::string& out, std::string_view text, std::size_t width, bool left) {
  const std::size_t pad = text.size() < width ? width - text.size() : 0;
  if (!left) out.append(pad, ' ');
  out += text;
  if (left) out.append(pad, ' ');
}
}  // namespace

std::string format_header_line(const HeaderLine& line, const HeaderRecord& header) {
  std::string out;
  append_header_line(out, line, header);
  return out;
}

void append_header_line(std::string& out, const HeaderLine& line, const HeaderRecord& header) {
  const std::string_view format = line.format;
  std::size_t next_field = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '\n') {
      out += kReportLineEnd;
    } else if (c != '%') {
      // The words between two conversions go on in one piece: a search
      // report lays out the lines of every page it holds.
      std::size_t end = i + 1;
      while (end < format.size() && format[end] != '%' && format[end] != '\n') ++end;
      out += format.substr(i, end - i);
      i = end - 1;
    } else {
      const bool left = format[++i] == '-';
      if (left) ++i;
      std::size_t width = 0;
      for (; format[i] >= '0' && format[i] <= '9'; ++i)
        width = width * 10 + static_cast<std::size_t>(format[i] - '0');
      if (format[i] == 'c') {
        out += box_char::kDoubleVertical;
      } else {
        const HeaderField field = line.fields.at(next_field++).value();
        append_padded(out, header_field_text(header, field), width, left);
      }
    }
  }
}
