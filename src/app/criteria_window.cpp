/*
 * Shows the search's window over the browser screen, from criteria form to result message. The
 * constructor saves the cells beneath and narrows the console to the inside of the frame, so the
 * positions used until close() are relative to the window. The caller runs the steps in turn and
 * must call close() itself, as there is no destructor to restore the screen.
 */
#include "app/criteria_window.h"

#include <array>
#include <span>
#include <string_view>

#include "console/box.h"
#include "console/field_help.h"
#include "console/form.h"
#include "console/help_box.h"
#include "console/keys.h"

namespace {
constexpr Rect kFrame{5, 4, 75, 21};
constexpr int kProgressRow = 14;

constexpr HelpLine kCriteriaKeys[] = {
    {"F7", "search for the pages that match all fields filled in"},
    {"", "Y in Soundex Equivalents: surnames that sound alike"},
    {"", "Y in Cancel Search: leave without searching"},
};
constexpr auto kCriteriaHelp =
    join_help(kWrappingFormHelp, kFieldUndoHelp, kCriteriaKeys, kFieldEditingHelp);

constexpr HelpLine kNoMatchesHelp[] = {
    {"ENTER", "back to the page shown before the search"},
};

// One field of the form with its label; places are window columns and rows.
struct CriteriaField {
  std::string_view label;
  int label_column;
  int input_column;
  int row;
  std::span<char> buffer;
};

// The buffers are views into `c`, so what is typed lands directly in the criteria, which must
// outlive the array.
std::array<CriteriaField, 10> criteria_fields(SearchCriteria& c) {
  return {{
      {"State: ", 3, 10, 3, c.state},
      {"County:  ", 18, 26, 3, c.county},
      {"Page No: ", 50, 59, 3, c.page_no},
      {"Surname: ", 3, 12, 5, c.surname},
      {"Soundex Equivalents? (Y/N):", 35, 63, 5, c.soundex_wanted},
      {"Other Names: ", 3, 16, 7, c.other_names},
      {"Year: ", 40, 46, 7, c.year},
      {"Neighbors:", 3, 15, 9, c.neighbors},
      {"Notes:", 3, 15, 11, c.notes},
      {"Cancel Search? (Y/N):", 3, 25, kProgressRow, c.cancel},
  }};
}
}  // namespace

// The cells are copied in the initializer, before the body draws the frame over them.
CriteriaWindow::CriteriaWindow(Console& con) : con_(con), kept_(con.screen().copy_rect(kFrame)) {
  draw_box(con_, kFrame);
  con_.screen().set_window(kFrame.inside());
  con_.screen().clear_window();
}

SearchCriteria CriteriaWindow::ask() {
  SearchCriteria criteria = blank_criteria();
  const auto fields = criteria_fields(criteria);
  con_.set_highlight();
  con_.write_at(27, 1, "Search Criteria");
  std::vector<FieldDesc> form;
  for (const CriteriaField& f : fields) {
    con_.write_at(f.label_column, f.row, f.label);
    // The input width is one less than the buffer, leaving room for the closing NUL: a buffer of
    // 21 takes 20 characters.
    form.push_back(
        make_field(f.input_column, f.row, static_cast<int>(f.buffer.size()) - 1, f.buffer));
  }
  con_.write_at(3, 16, "F7 to end criteria selection");
  const ScreenHelp help(con_, kCriteriaHelp);
  run_wrapping_form(con_, form);
  return criteria;
}

// Clears from column 35 only, so the Cancel label and its answer stay visible to the left.
void CriteriaWindow::show_searching() {
  con_.goto_xy(35, kProgressRow);
  con_.screen().clear_to_end_of_line();
  con_.set_highlight();
  con_.write("Searching...");
}

void CriteriaWindow::clear_progress_row() {
  con_.goto_xy(1, kProgressRow);
  con_.screen().clear_to_end_of_line();
  con_.set_highlight();
}

// Clears nothing itself: text already on the row beyond the message would remain, so
// clear_progress_row belongs before it.
void CriteriaWindow::show_sorting() {
  con_.set_highlight();
  con_.write_at(1, kProgressRow, "Please wait while sorting...");
}

void CriteriaWindow::show_no_matches() {
  con_.set_highlight();
  con_.screen().clear_window();
  con_.write("\r\n\n           No matches found\r\n\n        Hit ENTER to continue");
  const ScreenHelp help(con_, kNoMatchesHelp);
  // Other keys are read and dropped.
  while (con_.read_key() != key::kEnter) {
  }
}

void CriteriaWindow::close() {
  con_.set_normal();
  con_.screen().put_rect(kFrame, kept_);
  // The full window has to be back before the cursor moves, since column 80 and row 25 lie outside
  // the narrow one.
  con_.screen().set_full_window();
  con_.goto_xy(80, 25);
}
