#include "schedules/household/household_print.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "page/text_page.h"
#include "schedules/household/household_page.h"
#include "schedules/population/header_line.h"
#include "store/person_file.h"
#include "store/text_field.h"
#include "store/unreadable_entry.h"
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

// The year's empty page with the frame's sides in its first and last
// columns, each row ended by a line end.
std::string framed_form_text(const HouseholdSchedule& s) {
  TextPage page(kHouseholdPageWidth, s.page_height, 0);
  draw_household_page(s, page, PersonRecord{});
  const std::string side(1, kSide);
  for (int row = 1; row <= page.height; ++row) {
    for (const int column : {1, kHouseholdPageWidth}) {
      set_page_cursor(page, column, row);
      page_write(page, side);
    }
  }
  std::string text;
  append_page_text(page, text);
  return text;
}

// Laid out once: a search report frames thousands of households.
const std::string& framed_form_of(const HouseholdSchedule& s) {
  return made_per_thread<HouseholdSchedule, std::string, framed_form_text>(s);
}

// Writes `text` into the framed page laid out at `form`, as a write into
// the year's page would land there before the sides were drawn: from page
// column `column` of row `row`, cut at the row's end, nothing when the
// place is off the page, and under the sides.
void put_on_form(char* form, int height, int column, int row, std::string_view text) {
  if (column < 1 || column > kHouseholdPageWidth || row < 1 || row > height) return;
  char* const line =
      form + static_cast<std::size_t>(row - 1) * (kHouseholdPageWidth + kReportLineEnd.size());
  const auto room = static_cast<std::size_t>(kHouseholdPageWidth - column + 1);
  for (std::size_t k = 0; k < std::min(room, text.size()); ++k) {
    const int at = column + static_cast<int>(k);
    if (at > 1 && at < kHouseholdPageWidth) line[at - 1] = text[k];
  }
}

// The household laid out straight into the framed page's text, rather than
// drawn into cells and read out again.
void put_household(std::string& out, const OpenDatabase& db, const HouseholdSchedule& s,
                   const HeaderRecord& h) {
  const std::uint32_t slot = h.person_slots[0];
  const std::optional<PersonRecord> household =
      slot != 0 ? read_person(db.person_file, slot) : PersonRecord{};
  const PersonRecord shown = household.value_or(PersonRecord{});
  const std::string& framed = framed_form_of(s);
  // A page the machine had no memory for drew nothing: there is no form to
  // fill in either.
  if (framed.empty()) return;
  const std::size_t at = out.size();
  out += framed;
  char* const form = out.data() + at;
  CountDigits digits;
  for (const HouseholdField& field : s.fields) {
    put_on_form(form, s.page_height, field.column, field.row, shown_value(field, shown, digits));
  }
  if (household) return;
  for (const HouseholdField& field : s.fields) {
    if (field.kind == FieldKind::surname) {
      put_on_form(form, s.page_height, field.column, field.row, kUnreadableEntryMark);
    }
  }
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
                          const HeaderRecord& header) {
  put_rule(out, kDoubleDownRight, kDoubleDownLeft);
  put(out, "\n");
  put_header_block(out, s.header_spacing, header);
  put_rule(out, kDoubleVerticalRight, kDoubleVerticalLeft);
  put(out, format_text("\n%c%*c\n", kSide, 78, kSide));
  put_household(out, db, s, header);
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
                const HeaderRecord& header) {
  // Each thread keeps the text's memory from page to page.
  thread_local std::string out;
  out.clear();
  append_transcription(out, db, s, header);
  report.write(out.data(), static_cast<std::streamsize>(out.size()));
}
