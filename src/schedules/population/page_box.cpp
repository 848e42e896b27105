#include "schedules/population/page_box.h"

#include <sstream>
#include <string>
#include <vector>

#include "schedules/population/person_row.h"
#include "store/header_layout.h"
#include "store/person_file.h"
#include "store/text_field.h"
#include "text/box_characters.h"
#include "text/format_text.h"
#include "text/made_per_thread.h"
#include "text/report_line.h"
#include "text/two_columns.h"

namespace {
using namespace box_char;

constexpr char kFormFeed = '\f';

// A line across the columns: its two ends, the run over each column and
// the joint between two columns.
struct Rule {
  char left;
  char line;
  char between;
  char right;
};

constexpr Rule kStripTop{kDoubleVerticalRight, kDoubleHorizontal, kDoubleDownSingle,
                         kDoubleVerticalLeft};
constexpr Rule kPersonTop{kDoubleVerticalSingleRight, kSingleHorizontal, kSingleCross,
                          kDoubleVerticalSingleLeft};
constexpr Rule kRowsEnd{kDoubleVerticalRight, kDoubleHorizontal, kDoubleUpSingle,
                        kDoubleVerticalLeft};

std::string column_rule(const PopulationSchedule& s, const Rule& rule) {
  std::string out(1, rule.left);
  for (std::size_t k = 0; k < s.columns.size(); ++k) {
    out.append(static_cast<std::size_t>(s.columns[k].width), rule.line);
    out += k + 1 < s.columns.size() ? rule.between : rule.right;
  }
  out += kReportLineEnd;
  return out;
}

void print_column_rule(std::string& out, const PopulationSchedule& s, const Rule& rule) {
  out += column_rule(s, rule);
}

void print_framed(std::string& out, std::string_view text) {
  out += kDoubleVertical;
  out += text;
  out += kDoubleVertical;
  out += kReportLineEnd;
}

// The strip with a frame line in each space that separates two columns.
std::string divided_strip(const PopulationSchedule& s) {
  std::string strip(s.column_strip);
  for (std::size_t k = 1; k < s.columns.size(); ++k) {
    strip[static_cast<std::size_t>(row_offset(s, k) - 1)] = kSingleVertical;
  }
  return strip;
}

void print_header_block(std::string& out, const PopulationSchedule& s, const HeaderRecord& header) {
  const auto inside = static_cast<std::size_t>(box_width(s) - 2);
  out += kDoubleDownRight;
  out.append(inside, kDoubleHorizontal);
  out += kDoubleDownLeft;
  out += kReportLineEnd;
  for (const HeaderLine& line : s.header_lines) append_header_line(out, line, header);
  print_column_rule(out, s, kStripTop);
  print_framed(out, std::string_view(divided_strip(s)).substr(0, inside));
}

void print_entries(std::string& out, const OpenDatabase& db, const PopulationSchedule& s,
                   const HeaderRecord& header) {
  const std::string rule = column_rule(s, kPersonTop);
  std::string row;
  for (const std::optional<PersonRecord>& person : read_page_entries(db.person_file, header)) {
    out += rule;
    row.clear();
    if (person) {
      append_row_image(row, s, *person, kSingleVertical);
    } else {
      row = unreadable_row_image(s, kSingleVertical);
    }
    print_framed(out, row);
  }
}

void print_notes_block(std::string& out, const PopulationSchedule& s, const HeaderRecord& header) {
  const int width = box_width(s) - 14;
  const auto line = [&](const char* label, std::string_view text) {
    print_framed(
        out, format_text("%s%-*.*s ", label, width, static_cast<int>(text.size()), text.data()));
  };
  line("Neighbors: ", field_text(header.neighbors[0]));
  line("           ", field_text(header.neighbors[1]));
  line("Notes:     ", field_text(header.notes));
  out += kDoubleUpRight;
  out.append(static_cast<std::size_t>(box_width(s) - 2), kDoubleHorizontal);
  out += kDoubleUpLeft;
  out += kReportLineEnd;
  out += kReportLineEnd;
}

std::string descriptions_text(const PopulationSchedule& s) {
  const int half = box_width(s) / 2;
  std::ostringstream out;
  out << std::string(static_cast<std::size_t>(half - 9), ' ') << "Field Descriptions"
      << kReportLineEnd << kReportLineEnd;
  std::vector<std::string> descriptions;
  for (const PopulationColumn& column : s.columns) descriptions.emplace_back(column.description);
  print_two_columns(descriptions, half - 3, out);
  return out.str();
}

// A year's descriptions never change: each is laid out once.
const std::string& descriptions_of(const PopulationSchedule& s) {
  return made_per_thread<PopulationSchedule, std::string, descriptions_text>(s);
}
}  // namespace

// The box is built whole and written at once: a search report holds
// thousands of pages.
void print_page(std::ostream& report, const OpenDatabase& db, const PopulationSchedule& s,
                const HeaderRecord& header) {
  // Room for the longest box, so that it is never moved as it grows.
  const std::size_t lines = s.header_lines.size() + 2 * kPersonSlotCount + 8;
  std::string box;
  box.reserve(lines * static_cast<std::size_t>(box_width(s) + 2) + descriptions_of(s).size() + 1);
  print_header_block(box, s, header);
  print_entries(box, db, s, header);
  print_column_rule(box, s, kRowsEnd);
  print_notes_block(box, s, header);
  box += descriptions_of(s);
  box += kFormFeed;
  report.write(box.data(), static_cast<std::streamsize>(box.size()));
}
