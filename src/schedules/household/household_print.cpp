#include "schedules/household/household_print.h"

#include <optional>
#include <string>
#include <string_view>

#include "schedules/household/household_page.h"
#include "schedules/population/header_line.h"
#include "store/person_file.h"
#include "store/text_field.h"
#include "text/box_characters.h"
#include "text/format_text.h"
#include "text/made_per_thread.h"
#include "text/report_line.h"

namespace {

using namespace box_char;
constexpr char kSide = kDoubleVertical;

constexpr int kDescriptionIndent = 30;

// Appends text in which "\n" stands for the report's line end.
void put(std::string& out, std::string_view text) {
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
    out += text.substr(0, end);
    out += kReportLineEnd;
    text.remove_prefix(end + 1);
  }
  out += text;
}

void put_rule(std::string& out, char left, char right) {
  out += left;
  out.append(kHouseholdPageWidth - 2, kDoubleHorizontal);
  out += right;
}

// The header's fields in the frame, as a 1790 form and as the later ones
// space them.
constexpr HeaderLine kFieldLines1790[] = {
    {"%c  District: %-20s   County: %-20s   State: %-2s  %c\n",
     {HeaderField::district, HeaderField::county, HeaderField::state}},
    {"%c  Date: %-15s           Ass't Marshall: %-15s            %c\n",
     {HeaderField::date, HeaderField::enumerator}},
};
constexpr HeaderLine kFieldLinesLater[] = {
    {"%c  District: %-20s    County: %-20s   State: %-2s %c\n",
     {HeaderField::district, HeaderField::county, HeaderField::state}},
    {"%c  Date: %-15s            Ass't Marshall: %-15s           %c\n",
     {HeaderField::date, HeaderField::enumerator}},
};
constexpr HeaderLine kNumbersLine{
    "%c      Line No:  %-5s          (printed)Page No: %-5s                       %c\n",
    {HeaderField::family_no, HeaderField::printed_page_no}};
constexpr HeaderLine kNeighboursAndNotes[] = {
    {"\n%cNeighbors: %-65s %c", {HeaderField::neighbors_1}},
    {"\n%c           %-65s %c", {HeaderField::neighbors_2}},
    {"\n%cNotes:     %-65s %c", {HeaderField::notes}},
};

void put_header_block(std::string& out, HeaderSpacing spacing, const HeaderRecord& h) {
  for (const HeaderLine& line :
       spacing == HeaderSpacing::as_1790 ? kFieldLines1790 : kFieldLinesLater) {
    append_header_line(out, line, h);
  }
  append_header_line(out, kNumbersLine, h);
}

// The household page with the frame's sides in its first and last columns.
void put_household(std::string& out, const OpenDatabase& db, const HouseholdSchedule& s,
                   TextPage& page, const HeaderRecord& h) {
  const std::uint32_t slot = h.person_slots[0];
  const std::optional<PersonRecord> household =
      slot != 0 ? read_person(db.person_file, slot) : PersonRecord{};
  draw_household_page(s, page, household.value_or(PersonRecord{}));
  if (!household) mark_unreadable_household(s, page);
  const std::string side(1, kSide);
  for (int row = 1; row <= page.height; ++row) {
    for (const int column : {1, kHouseholdPageWidth}) {
      set_page_cursor(page, column, row);
      page_write(page, side);
    }
  }
  append_page_text(page, out);
}

void put_neighbours_and_notes(std::string& out, const HeaderRecord& h) {
  for (const HeaderLine& line : kNeighboursAndNotes) append_header_line(out, line, h);
}

std::string descriptions_text(const HouseholdSchedule& s) {
  std::string out;
  if (s.field_descriptions.empty()) return out;
  put(out, format_text("%*cField Descriptions\n", kDescriptionIndent, ' '));
  for (const std::string_view line : s.field_descriptions) {
    put(out, line);
    put(out, "\n");
  }
  return out;
}

// A year's descriptions never change: each is laid out once.
const std::string& descriptions_of(const HouseholdSchedule& s) {
  return made_per_thread<HouseholdSchedule, std::string, descriptions_text>(s);
}

}  // namespace

void append_transcription(std::string& out, const OpenDatabase& db, const HouseholdSchedule& s,
                          TextPage& page, const HeaderRecord& header) {
  TextPage own_page;
  if (!page.allocated()) own_page = TextPage(kHouseholdPageWidth, s.page_height, 0);
  TextPage& drawn = page.allocated() ? page : own_page;

  put_rule(out, kDoubleDownRight, kDoubleDownLeft);
  put(out, "\n");
  put_header_block(out, s.header_spacing, header);
  put_rule(out, kDoubleVerticalRight, kDoubleVerticalLeft);
  put(out, format_text("\n%c%*c\n", kSide, 78, kSide));
  put_household(out, db, s, drawn, header);
  put_rule(out, kDoubleVerticalRight, kDoubleVerticalLeft);
  put_neighbours_and_notes(out, header);
  put(out, "\n");
  put_rule(out, kDoubleUpRight, kDoubleUpLeft);
  put(out, "\n\n");
  out += descriptions_of(s);
  out += '\f';
}

// The transcription is built whole and written at once: a search report
// holds thousands of pages.
void print_page(std::ostream& report, const OpenDatabase& db, const HouseholdSchedule& s,
                TextPage& page, const HeaderRecord& header) {
  // Each thread keeps the text's memory from page to page.
  thread_local std::string out;
  out.clear();
  append_transcription(out, db, s, page, header);
  report.write(out.data(), static_cast<std::streamsize>(out.size()));
}
