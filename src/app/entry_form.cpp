#include "app/entry_form.h"

#include <string_view>
#include <vector>

#include "console/bars.h"
#include "console/console.h"
#include "console/field_editor.h"
#include "console/field_help.h"
#include "console/grid_view.h"
#include "console/help_box.h"
#include "console/keys.h"
#include "console/notice.h"
#include "console/screen_key_actions.h"
#include "schedules/population/page_entries.h"
#include "schedules/population/person_columns.h"
#include "schedules/population/person_row.h"
#include "store/text_field.h"
#include "text/text_routines.h"

namespace {
constexpr int kNoKey = 0;
constexpr int kVisibleRows = 12;
constexpr int kLastEntry = static_cast<int>(kPersonSlotCount) - 1;
constexpr int kFirstGridScreenRow = 8;
constexpr int kStripRow = 7;
constexpr int kLabelRow = 6;
constexpr int kViewColumns = 78;
constexpr int kSurnameColumn = 0;
constexpr int kOtherNamesColumn = 1;
// A description begins with its letter and five spaces; the label bar
// shows what follows.
constexpr std::size_t kDescriptionLead = 6;

constexpr std::string_view kKeyHelp =
    "F7 when finished    F5 copies the entry above    F1 help    F6 other years";

constexpr HelpLine kEntryKeys[] = {
    {"ENTER, TAB", "next column; after the last, the next entry"},
    {"SHIFT-TAB", "previous column"},
    {"Up, Down", "entry above or below, same column"},
    {"Ctrl-ENTER", "column A of the next entry"},
    {"F5", "copy this column from the entry above"},
    {"F6", "this entry in other census years: links to judge"},
    {"F7", "finished: save the page's entries"},
    {"", "A blank surname, \" or do repeats the one above"},
};
constexpr auto kEntryHelp = join_help(kEntryKeys, kFieldUndoHelp, kFieldEditingHelp);

class EntryForm {
 public:
  EntryForm(Console& con, OpenDatabase& db, Rect& view, GridPage& grid, const PopulationSchedule& s,
            std::uint16_t header_no, HeaderRecord& header, const EntryAction& other_years)
      : con_(con),
        db_(db),
        view_(view),
        grid_(grid),
        s_(s),
        header_(header),
        positions_(column_positions(s)),
        last_column_(static_cast<int>(s.columns.size()) - 1),
        page_(load_page_entries(db, header_no, header)),
        other_years_(other_years) {}

  std::error_code run();

 private:
  void set_up();
  void edit_entries();
  void take_column_keys();
  bool move_down();
  bool move_up();
  void act_on_column();
  int edit_column(int k);
  void reshow_name(int k);
  void show_strip();
  void copy_from_above();
  std::error_code finish();

  PersonRecord& entry() { return page_.entries[static_cast<std::size_t>(entry_)]; }
  int screen_row() const { return kFirstGridScreenRow + visible_row_; }

  Console& con_;
  OpenDatabase& db_;
  Rect& view_;
  GridPage& grid_;
  const PopulationSchedule& s_;
  HeaderRecord& header_;
  const std::vector<int> positions_;
  const int last_column_;
  PageEntries page_;
  const EntryAction& other_years_;
  int key_ = kNoKey;
  int entry_ = 0;
  int visible_row_ = 0;
  int column_ = 0;
  int offset_ = 0;
};

std::error_code EntryForm::run() {
  set_up();
  edit_entries();
  return finish();
}

// F1, F5 and F6 are the form's only while its entries are edited: the
// keys F5 types must never reach a message about saving, or the browser
// after it.
void EntryForm::edit_entries() {
  const ScreenHelp help(con_, kEntryHelp);
  std::vector<Console::KeyAction> actions{{key::kF5, [this] { copy_from_above(); }}};
  if (other_years_) {
    actions.push_back({key::kF6, [this] { other_years_(static_cast<std::size_t>(entry_) + 1); }});
  }
  const ScreenKeyActions keys(con_, std::move(actions));
  while (key_ != key::kF7) {
    take_column_keys();
    if (key_ == key::kDown && move_down()) key_ = kNoKey;
    if (key_ == key::kUp && move_up()) key_ = kNoKey;
    act_on_column();
  }
}

void EntryForm::set_up() {
  clear_grid_page(grid_);
  view_ = Rect{2, kFirstGridScreenRow, 79, kFirstGridScreenRow + kVisibleRows - 1};
  show_strip();
  for (std::size_t i = 0; i < page_.loaded; ++i) {
    if (page_.standing[i] == EntryStanding::unreadable) {
      draw_unreadable_row(grid_, s_, static_cast<int>(i));
    } else {
      draw_person_row(grid_, s_, static_cast<int>(i), page_.entries[i]);
    }
  }
  set_grid_position(grid_, 1, 1);
  show_grid(con_, view_, grid_, 1, 1);
  show_status_line(con_, kKeyHelp);
}

void EntryForm::take_column_keys() {
  switch (key_) {
    case key::kEnter:
    case key::kTab:
      ++column_;
      break;
    case key::kShiftTab:
      --column_;
      break;
    case key::kCtrlEnter:
      column_ = 0;
      key_ = key::kDown;
      break;
    default:
      break;
  }
}

// One entry down, scrolling the grid at the last visible row; at the last
// entry only the bell. Answers whether the cursor moved.
bool EntryForm::move_down() {
  if (visible_row_ < kVisibleRows - 1) {
    ++visible_row_;
  } else if (entry_ < kLastEntry) {
    grab_grid_from_screen(con_, view_, grid_);
    scroll_grid_down(con_, view_, grid_, 1);
  } else {
    con_.ring_bell();
    return false;
  }
  ++entry_;
  return true;
}

bool EntryForm::move_up() {
  if (visible_row_ > 0) {
    --visible_row_;
  } else if (entry_ > 0) {
    grab_grid_from_screen(con_, view_, grid_);
    scroll_grid_up(con_, view_, grid_, 1);
  } else {
    con_.ring_bell();
    return false;
  }
  --entry_;
  return true;
}

// Past the last column the cursor goes on to column A of the next entry,
// before column A back to the last column of the previous one.
void EntryForm::act_on_column() {
  if (column_ >= 0 && column_ <= last_column_) {
    key_ = edit_column(column_);
  } else if (column_ == last_column_ + 1) {
    if (move_down()) {
      column_ = 0;
      key_ = kNoKey;
    }
  } else if (column_ == -1) {
    if (move_up()) {
      column_ = last_column_;
      key_ = kNoKey;
    }
  } else {
    column_ = 0;
    key_ = kNoKey;
  }
}

// Why an entry that is not the page's own cannot be edited, on its label
// bar.
std::string_view kept_reason(EntryStanding standing) {
  switch (standing) {
    case EntryStanding::unreadable:
      return "This entry's record cannot be read: it is kept as it is";
    case EntryStanding::foreign:
      return "This entry's record belongs to another page: it is kept as it is";
    case EntryStanding::repeated:
      return "This entry repeats an entry above: it is kept as it is";
    case EntryStanding::own:
      break;
  }
  return {};
}

// What is typed lives on the screen until the view moves, so the view
// rectangle is grabbed back into the grid before it is shown from another
// column. An entry that is not the page's own takes only the keys that
// move; a typed character rings the bell.
int EntryForm::edit_column(int k) {
  const PopulationColumn& column = s_.columns[static_cast<std::size_t>(k)];
  if (column.scroll_offset != kKeepOffset) offset_ = column.scroll_offset;
  show_strip();
  grab_grid_from_screen(con_, view_, grid_);
  set_grid_column(con_, view_, grid_, offset_ + 1);
  const EntryStanding standing = page_.standing[static_cast<std::size_t>(entry_)];
  if (standing != EntryStanding::own) {
    draw_label_bar(con_, kLabelRow, kept_reason(standing));
    con_.goto_xy(positions_[static_cast<std::size_t>(k)] - offset_, screen_row());
    const int key = con_.read_key();
    if (key >= ' ' && key <= 255) con_.ring_bell();
    return key;
  }
  draw_label_bar(con_, kLabelRow, column.description.substr(kDescriptionLead));
  const std::optional<int> key =
      edit_field(con_, positions_[static_cast<std::size_t>(k)] - offset_, screen_row(),
                 column.width, column_field(entry(), column));
  reshow_name(k);
  return key.value_or(key::kEsc);
}

// The names are shown as they will be stored as soon as they are edited.
void EntryForm::reshow_name(int k) {
  if (k != kSurnameColumn && k != kOtherNamesColumn) return;
  PersonRecord& person = entry();
  const std::span<char> field =
      k == kSurnameColumn ? upper_case(person.surname) : capitalize_words(person.other_names);
  con_.set_highlight();
  con_.write_glyphs_at(positions_[static_cast<std::size_t>(k)], screen_row(), field_text(field));
  con_.set_normal();
}

void EntryForm::show_strip() {
  con_.set_normal();
  con_.write_at(2, kStripRow,
                s_.column_strip.substr(static_cast<std::size_t>(offset_), kViewColumns));
}

// F5 types the column's text from the entry above into the field being
// edited, as the user would, so that the editor's own keys (ESC, F3) still
// take it back. The first entry has none above it.
void EntryForm::copy_from_above() {
  if (entry_ == 0 || page_.standing[static_cast<std::size_t>(entry_)] != EntryStanding::own) {
    con_.ring_bell();
    return;
  }
  const PopulationColumn& column = s_.columns[static_cast<std::size_t>(column_)];
  PersonRecord& above = page_.entries[static_cast<std::size_t>(entry_ - 1)];
  std::string_view text = field_text(column_field(above, column));
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  std::vector<int> typing{key::kCtrlDel};
  for (const char c : text) typing.push_back(static_cast<unsigned char>(c));
  con_.push_back_keys(typing);
}

std::error_code EntryForm::finish() {
  const StoreResult result = store_page_entries(db_, s_, page_, header_);
  if (!result.error && result.refused > 0) show_notice(con_, kPersonFileFullMessage);
  return result.error;
}
}  // namespace

std::error_code enter_persons(Console& con, OpenDatabase& db, Rect& view, GridPage& grid,
                              const PopulationSchedule& s, std::uint16_t header_no,
                              HeaderRecord& header_copy, const EntryAction& other_years) {
  return EntryForm(con, db, view, grid, s, header_no, header_copy, other_years).run();
}
