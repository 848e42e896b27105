#include "text/two_columns.h"

#include <vector>

#include "text/report_line.h"
#include "text/text_routines.h"

namespace {
constexpr int kIndent = 6;

// The lines of one text, each padded to the column width.
void add_wrapped(const std::string& text, int width, std::vector<std::string>& lines) {
  const auto pad = [&](std::string line) {
    line.resize(static_cast<std::size_t>(width), ' ');
    lines.push_back(std::move(line));
  };
  std::string rest = text;
  std::string piece;
  if (!split_at_width(width, piece, rest)) {
    pad(rest);
    return;
  }
  pad(piece);
  const std::string indent(kIndent, ' ');
  while (split_at_width(width - kIndent, piece, rest)) pad(indent + piece);
  pad(indent + rest);
}

// Where the right column starts: about half-way, moved down past any
// continuation lines so that a wrapped text stays in one column.
std::size_t right_column_start(const std::vector<std::string>& lines) {
  std::size_t m = (lines.size() + 1) / 2;
  while (m < lines.size() && lines[m].front() == ' ') ++m;
  return m;
}
}  // namespace

void print_two_columns(std::span<const std::string> texts, int width, std::ostream& out) {
  std::vector<std::string> lines;
  for (const std::string& text : texts) add_wrapped(text, width, lines);
  const std::size_t m = right_column_start(lines);
  const std::string blank(static_cast<std::size_t>(width), ' ');
  for (std::size_t l = 0; l < m; ++l) {
    const std::string& right = m + l < lines.size() ? lines[m + l] : blank;
    out << lines[l] << "    " << right << kReportLineEnd;
  }
}
