#include "schedules/population/page_box.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "schedules/population/person_row.h"
#include "store/header_layout.h"
#include "store/person_file.h"
#include "store/person_layout.h"
#include "store/text_field.h"
#include "text/box_characters.h"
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

// The lines of a year's box that no page changes.
struct BoxLines {
  std::string top;
  std::string strip;  // with the rule above it
  std::string person_top;
  std::string rows_end;
  std::string bottom;  // and the empty line below it
};

BoxLines box_lines(const PopulationSchedule& s) {
  const auto inside = static_cast<std::size_t>(box_width(s) - 2);
  BoxLines lines;
  lines.top = kDoubleDownRight;
  lines.top.append(inside, kDoubleHorizontal);
  lines.top += kDoubleDownLeft;
  lines.top += kReportLineEnd;
  lines.strip = column_rule(s, kStripTop);
  print_framed(lines.strip, std::string_view(divided_strip(s)).substr(0, inside));
  lines.person_top = column_rule(s, kPersonTop);
  lines.rows_end = column_rule(s, kRowsEnd);
  lines.bottom = kDoubleUpRight;
  lines.bottom.append(inside, kDoubleHorizontal);
  lines.bottom += kDoubleUpLeft;
  lines.bottom += kReportLineEnd;
  lines.bottom += kReportLineEnd;
  return lines;
}

const BoxLines& box_lines_of(const PopulationSchedule& s) {
  return made_per_thread<PopulationSchedule, BoxLines, box_lines>(s);
}

void print_header_block(std::string& out, const PopulationSchedule& s, const BoxLines& lines,
                        const HeaderRecord& header) {
  out += lines.top;
  for (const HeaderLine& line : s.header_lines) append_header_line(out, line, header);
  out += lines.strip;
}

// The records of a page's entries, read where they lie in a reading view.
struct EntryRecords {
  std::vector<const std::uint8_t*> records;
  std::vector<std::uint8_t> buffer;
};

// The records are asked of the memory before the header block is laid out,
// so that they arrive while it is: a search report lays out millions of
// rows from a file far larger than the processor's caches.
void fetch_entries(EntryRecords& entries, const OpenDatabase& db, const HeaderRecord& header) {
  constexpr std::size_t kCacheLine = 64;
  page_entry_records(db.person_file, header, entries.records, entries.buffer);
  for (const std::uint8_t* record : entries.records) {
    for (std::size_t at = 0; record != nullptr && at < kPersonRecordSize; at += kCacheLine) {
      __builtin_prefetch(record + at);
    }
  }
}

void print_entries(std::string& out, const PopulationSchedule& s, const BoxLines& lines,
                   const EntryRecords& entries) {
  for (const std::uint8_t* record : entries.records) {
    out += lines.person_top;
    out += kDoubleVertical;
    if (record != nullptr) {
      append_row_image(out, s, record, kSingleVertical);
    } else {
      out += unreadable_row_image(s, kSingleVertical);
    }
    out += kDoubleVertical;
    out += kReportLineEnd;
  }
}

void print_notes_block(std::string& out, const PopulationSchedule& s, const BoxLines& lines,
                       const HeaderRecord& header) {
  const auto width = static_cast<std::size_t>(box_width(s) - 14);
  // The label, then the text padded to the width (a longer one kept whole)
  // and a space.
  const auto line = [&](std::string_view label, std::string_view text) {
    out += kDoubleVertical;
    out += label;
    out += text;
    out.append(width - std::min(width, text.size()) + 1, ' ');
    out += kDoubleVertical;
    out += kReportLineEnd;
  };
  line("Neighbors: ", field_text(header.neighbors[0]));
  line("           ", field_text(header.neighbors[1]));
  line("Notes:     ", field_text(header.notes));
  out += lines.bottom;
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

// The entries' memory is kept from page to page on each thread.
void append_transcription(std::string& out, const OpenDatabase& db, const PopulationSchedule& s,
                          const HeaderRecord& header) {
  thread_local EntryRecords entries;
  const BoxLines& lines = box_lines_of(s);
  fetch_entries(entries, db, header);
  print_header_block(out, s, lines, header);
  print_entries(out, s, lines, entries);
  out += lines.rows_end;
  print_notes_block(out, s, lines, header);
  out += descriptions_of(s);
  out += kFormFeed;
}

// The box is built whole and written at once: a search report holds
// thousands of pages.
void print_page(std::ostream& report, const OpenDatabase& db, const PopulationSchedule& s,
                const HeaderRecord& header) {
  // Room for the longest box, so that it is never moved as it grows.
  const std::size_t most_lines = s.header_lines.size() + 2 * kPersonSlotCount + 8;
  // Each thread keeps its box's memory from page to page.
  thread_local std::string box;
  box.clear();
  box.reserve(most_lines * static_cast<std::size_t>(box_width(s) + 2) + descriptions_of(s).size() +
              1);
  append_transcription(box, db, s, header);
  report.write(box.data(), static_cast<std::streamsize>(box.size()));
}
