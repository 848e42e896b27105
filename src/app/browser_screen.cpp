/*
 * Draws the fixed 80-column frame of the header browser and writes a header record's fields into
 * it. The frame goes out as one run of full-width rows from the top left corner, so each row must
 * be exactly 80 characters for the next to begin at column 1. The command bar and the shade line
 * are laid over rows already written. The field positions in write_header_fields depend on the
 * label widths in draw_browser_screen, so the two change together.
 */
#include "app/browser_screen.h"

#include <string>
#include <string_view>

#include "console/bars.h"
#include "text/box_characters.h"
#include "text/format_text.h"

namespace {
using namespace box_char;

constexpr int kBarRow = 2;
constexpr std::string_view kBrowserKeyHelp =
    "   ESC to exit        PgDn for Individuals        Arrows to Scroll     F1 Help";
constexpr int kShadeRow = 6;

std::string frame_line(char left, char fill, char right) {
  return left + std::string(78, fill) + right;
}

std::string empty_row() {
  return frame_line(kSingleVertical, ' ', kSingleVertical);
}

// A row of the frame holding the text, formatted to the 78 columns inside.
std::string text_row(const std::string& text) {
  return kSingleVertical + text + kSingleVertical;
}

// The command entries at their screen columns; the bar starts at column 2.
std::string command_bar_text() {
  // Each word's index is its screen column less 2: "Add" at column 7 follows five blanks. Entries
  // must stay in column order without overlap, since the resize would otherwise cut off the end of
  // the word before.
  struct Entry {
    int column;
    std::string_view word;
  };
  constexpr Entry kEntries[] = {{7, "Add"},   {15, "Mod"},    {23, "Output"}, {34, "Prev"},
                                {43, "Next"}, {52, "Search"}, {71, "Del"}};
  std::string text;
  for (const Entry& e : kEntries) {
    text.resize(static_cast<std::size_t>(e.column - 2), ' ');
    text += e.word;
  }
  return text;
}

// A field shown left-aligned and padded to its width, each byte as its
// glyph. The precision keeps the read inside the field even where a damaged
// record lacks its NUL.
void write_field(Console& con, int column, int row, int width, const char* text) {
  con.write_glyphs_at(column, row, format_text("%-*.*s", width, width, text));
}
}  // namespace

void draw_browser_screen(Console& con) {
  con.screen().clear_window();
  con.set_normal();
  con.goto_xy(1, 1);
  con.write(frame_line(kSingleDownDoubleRight, kDoubleHorizontal, kSingleDownDoubleLeft));
  con.write(empty_row());
  // The widths in each text row must add up to 78, here 35 + 30 + 13. They also place the labels:
  // "County:" starts at column 2 + 35 = 37, which leaves column 45 free for its value.
  con.write(text_row(format_text("%-35s%-30s%-13s", "District:", "County:", "State:")));
  con.write(text_row(format_text("%-20s%-25s%-33s", "FamilyNo:", "Date:", "PageNo:")));
  con.write(frame_line(kSingleVerticalDoubleRight, kDoubleHorizontal, kSingleVerticalDoubleLeft));
  for (int row = 6; row <= 19; ++row) con.write(empty_row());
  con.write(frame_line(kSingleVerticalDoubleRight, kDoubleHorizontal, kSingleVerticalDoubleLeft));
  con.write(text_row(format_text("%-78s", "Neighbors:")));
  con.write(empty_row());
  con.write(text_row(format_text("%-78s", "Notes: ")));
  con.write(frame_line(kSingleUpDoubleRight, kDoubleHorizontal, kSingleUpDoubleLeft));
  draw_browser_command_bar(con);
  // Row 6 is the first of the blank rows written by the loop, so the shade has to come after them.
  draw_shade_line(con, kShadeRow);
}

void draw_browser_command_bar(Console& con) {
  draw_command_bar(con, kBarRow, command_bar_text());
}

void show_browser_status_line(Console& con) {
  show_status_line(con, kBrowserKeyHelp);
}

// The highlight colour is still set on return.
void write_header_fields(Console& con, const HeaderRecord& h) {
  con.set_highlight();
  write_field(con, 12, 3, 20, h.district);
  write_field(con, 45, 3, 20, h.county);
  write_field(con, 74, 3, 2, h.state);
  write_field(con, 12, 4, 5, h.family_no);
  write_field(con, 28, 4, 15, h.date);
  write_field(con, 55, 4, 5, h.printed_page_no);
  write_field(con, 12, 21, 65, h.neighbors[0]);
  write_field(con, 12, 22, 65, h.neighbors[1]);
  write_field(con, 12, 23, 65, h.notes);
}
