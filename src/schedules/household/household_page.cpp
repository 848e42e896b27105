/*
 * Draws a household's form and values into a text page. The labels and boxes of a year are drawn
 * once per thread on a scratch page and kept as bare characters, which are then copied over the
 * target page before the values go on top. Text and count fields both pass through shown_value,
 * which decides what appears and returns nothing for a count of 0.
 */
#include "schedules/household/household_page.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schedules/household/household_field.h"
#include "store/unreadable_entry.h"
#include "text/box_characters.h"
#include "text/made_per_thread.h"

namespace {

using namespace box_char;

// The three page rows of a row of boxes, built side by side so that several boxes can be joined
// before anything is written.
struct BoxLines {
  std::string top;
  std::string middle;
  std::string bottom;
};

// Each cell is two blanks and a line, so 13 cells take 1 + 13 * 3 = 40 columns. Starting at column
// 20, the values belong at columns 21, 24 and so on up to 57, one row below the top line.
void add_box(BoxLines& lines, const CellBox& box) {
  const std::string gap(static_cast<std::size_t>(box.gap), ' ');
  lines.top += gap + kSingleDownRight;
  lines.middle += gap + kSingleVertical;
  lines.bottom += gap + kSingleUpRight;
  for (int cell = 1; cell <= box.cells; ++cell) {
    const bool last = cell == box.cells;
    lines.top +=
        std::string(2, kSingleHorizontal) + (last ? kSingleDownLeft : kSingleDownHorizontal);
    lines.middle += std::string("  ") + kSingleVertical;
    lines.bottom +=
        std::string(2, kSingleHorizontal) + (last ? kSingleUpLeft : kSingleUpHorizontal);
  }
}

void write_at(TextPage& page, int column, int row, std::string_view text) {
  set_page_cursor(page, column, row);
  page_write(page, text);
}

void draw_boxes(TextPage& page, const BoxRow& row) {
  BoxLines lines;
  for (const CellBox& box : row.boxes) {
    // A box without cells ends the list; entries after it are not drawn.
    if (box.cells == 0) break;
    add_box(lines, box);
  }
  write_at(page, row.column, row.row, lines.top);
  write_at(page, row.column, row.row + 1, lines.middle);
  write_at(page, row.column, row.row + 2, lines.bottom);
}

void draw_value(TextPage& page, const HouseholdField& field, const PersonRecord& person) {
  CountDigits digits;
  const std::string_view text = shown_value(field, person, digits);
  if (!text.empty()) write_at(page, field.column, field.row, text);
}

void draw_form(const HouseholdSchedule& s, TextPage& page) {
  for (const FixedText& text : s.texts) write_at(page, text.column, text.row, text.text);
  for (const BoxRow& row : s.boxes) draw_boxes(page, row);
}

// The characters of the year's labels and boxes on its page.
std::vector<std::uint8_t> form_characters(const HouseholdSchedule& s) {
  std::vector<std::uint8_t> form;
  TextPage page(kHouseholdPageWidth, s.page_height, 0);
  draw_form(s, page);
  // Only characters are kept, so copying the form leaves the other contents of the target's cells
  // alone.
  for (const Cell& cell : page.cells) form.push_back(cell.ch);
  return form;
}

// Drawn once: a search report draws the form again for every household.
const std::vector<std::uint8_t>& empty_form(const HouseholdSchedule& s) {
  return made_per_thread<HouseholdSchedule, std::vector<std::uint8_t>, form_characters>(s);
}

}  // namespace

// The byte is read as a signed number and widened to 16 bits, as the
// records have always been shown; the entry form keeps what it stores
// within 0 to 99.
std::string_view shown_value(const HouseholdField& field, const PersonRecord& person,
                             CountDigits& digits) {
  // The result points into the person or into digits, so both must outlive its use.
  if (field.kind != FieldKind::count) return stored_text(person, field);
  const char byte = count_byte(person, field);
  if (byte == 0) return {};
  // Going through a signed byte makes a stored 0xFF -1 and then 65535, whose five digits still fit
  // in the buffer after the leading space.
  const auto widened = static_cast<std::uint16_t>(static_cast<std::int8_t>(byte));
  // One digit gets a space before it.
  digits[0] = ' ';
  char* const end = std::to_chars(digits.data() + 1, digits.data() + digits.size(), widened).ptr;
  // The length includes the leading space: 7 gives length 2 and returns " 7", while 42 gives
  // length 3 and returns "42" without the space.
  const auto length = static_cast<std::size_t>(end - digits.data());
  return length == 2 ? std::string_view(digits.data(), 2)
                     : std::string_view(digits.data() + 1, length - 1);
}

// Call this after the page is drawn, since drawing replaces every character, the mark included.
void mark_unreadable_household(const HouseholdSchedule& s, TextPage& page) {
  for (const HouseholdField& field : s.fields) {
    if (field.kind == FieldKind::surname) {
      write_at(page, field.column, field.row, kUnreadableEntryMark);
    }
  }
}

void draw_household_page(const HouseholdSchedule& s, TextPage& page, const PersonRecord& person) {
  if (!page.allocated()) return;
  std::vector<Cell>& cells = page.cells;
  const std::vector<std::uint8_t>& form = empty_form(s);
  // The kept form fits only a page with the same number of cells; otherwise the form is drawn
  // directly.
  if (form.size() == cells.size()) {
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i].ch = form[i];
  } else {
    // Values that are empty write nothing, so without clearing, the previous household's text
    // would remain in those places.
    clear_page(page);
    draw_form(s, page);
  }
  // Values come last because the form's characters include the blanks inside the boxes and would
  // wipe them out.
  for (const HouseholdField& field : s.fields) draw_value(page, field, person);
}
