/*
 * Steps the user through a list of found header records until F7. The loop holds no more than an
 * index into the list: show_header puts the page at that index on the screen, while the report and
 * split commands get the whole list, whichever page is in view. The positions are worked out once,
 * before the first page is shown, and serve each report written from here.
 */
#include "app/result_screen.h"

#include <cctype>
#include <vector>

#include "app/search_report_command.h"
#include "app/split_results.h"
#include "console/bars.h"
#include "console/help_box.h"
#include "console/keys.h"
#include "search/result_order.h"
#include "text/format_text.h"

namespace {
constexpr HelpLine kResultHelp[] = {
    {"TAB", "next page found"},
    {"SHIFT-TAB", "previous page found"},
    {"T", "write the pages found to the text file rosrcout.txt"},
    {"S", "split the pages found off into a new database"},
    {"F7", "leave the search: back to the browser"},
};

// The help is in force only while the screen waits for its keys: the
// commands' prompts explain their own.
int read_result_key(Console& con) {
  const ScreenHelp help(con, kResultHelp);
  con.goto_xy(80, 25);
  return con.read_key();
}

void draw_result_bars(Console& con, std::size_t found) {
  con.set_normal();
  draw_shade_line(con, 2);
  con.set_box();
  con.write_at(10, 2, format_text("%d Record(s) Found", static_cast<int>(found)));
  con.write_at(40, 2, "Use TAB and SHIFT TAB to View");
  con.goto_xy(1, 25);
  con.set_normal();
  con.screen().clear_to_end_of_line();
  draw_command_bar(con, 25, "  F7 to exit search mode     Text file        Split data ");
  con.goto_xy(80, 25);
}
}  // namespace

void browse_results(Console& con, OpenDatabase& db, std::span<const std::uint16_t> results,
                    ReportEncoding reports, const ShowHeader& show_header) {
  const std::vector<std::uint16_t> positions = result_positions(results, db.header_count);
  draw_result_bars(con, results.size());
  const std::size_t n = results.size();
  std::size_t at = 0;
  show_header(results[at]);
  for (;;) {
    const int key = read_result_key(con);
    // std::toupper is defined only for EOF and the values of an unsigned char, so larger key codes
    // are passed on as they are.
    switch (key <= 255 ? std::toupper(key) : key) {
      case key::kF7:
        return;
      case key::kTab:
        // The remainder closes the ring: with three pages found, index 2 gives 3 % 3 = 0. An empty
        // list would make this a division by zero.
        at = (at + 1) % n;
        show_header(results[at]);
        break;
      case key::kShiftTab:
        // n is added before 1 is taken away because the index is unsigned and would wrap below
        // zero: with n = 3, index 0 gives 2.
        at = (at + n - 1) % n;
        show_header(results[at]);
        break;
      case 'T':
        search_report_command(con, db, results, positions, *db.fs, reports);
        break;
      case 'S':
        split_results(con, db, results, *db.fs);
        break;
      default:
        break;
    }
  }
}
