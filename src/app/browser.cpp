#include "app/browser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

#include "app/browser_screen.h"
#include "app/census_year_services.h"
#include "app/database_open.h"
#include "app/delete_command.h"
#include "app/notice.h"
#include "app/output_command.h"
#include "app/person_grid.h"
#include "app/search_command.h"
#include "console/bars.h"
#include "console/grid_view.h"
#include "console/help_box.h"
#include "console/kept_screen.h"
#include "console/keys.h"
#include "console/message_box.h"
#include "console/page_view.h"
#include "schedules/census_years.h"
#include "store/header_file.h"
#include "store/open_database.h"

namespace {
constexpr int kMostStripOffset = 80;

constexpr HelpLine kBrowserHelp[] = {
    {"A", "add a page: pick its census year, fill in its header"},
    {"M", "modify the header of this page"},
    {"PgDn", "type or change the entries of this page"},
    {"N, P", "next or previous page"},
    {"Up, Down", "scroll the entries"},
    {"Left, Right", "scroll the columns"},
    {"O", "add this page to the record report, rorecout.txt"},
    {"S", "search the database"},
    {"D", "delete this page and its entries"},
    {"ESC", "close the database: back to the list of databases"},
};

// The page asked for, where the database still has it; else its last.
std::uint16_t asked_page(const PageRequest& asked, const OpenDatabase& db) {
  return asked.header_no >= 2 && asked.header_no <= db.header_count ? asked.header_no
                                                                    : db.header_count;
}

class Browser {
 public:
  Browser(Console& con, OpenDatabase& db, ShellState& shell, const DatabasePaths& paths)
      : con_(con), db_(db), shell_(shell), paths_(paths) {}

  void show_header(std::uint16_t record);
  void run_key_loop();

 private:
  int read_command();
  void act_on(int key);
  void add();
  void enter_entries();
  void other_years(std::size_t slot);
  void go_where_asked();
  std::string database_name() const;
  void write_strip();
  void strip_left();
  void strip_right();
  TextPage& installed();

  Console& con_;
  OpenDatabase& db_;
  ShellState& shell_;
  const DatabasePaths& paths_;
  std::string strip_;
  int strip_offset_ = 0;
  // The header record shown: record 1, the scratch header, only while the
  // database has no page.
  std::uint16_t page_ = 0;
};

void Browser::write_strip() {
  const auto from = static_cast<std::size_t>(strip_offset_);
  if (from < strip_.size()) {
    con_.write_at(2, kStripRow, std::string_view(strip_).substr(from, kStripWidth));
  }
}

void Browser::show_header(std::uint16_t record) {
  con_.set_normal();
  page_ = record;
  const HeaderRecord header = read_header(db_.header_file, record);
  strip_ = census_column_strip(find_census_year(header_year(header)));
  strip_offset_ = 0;
  write_strip();
  write_header_fields(con_, header);
  Screen& screen = con_.screen();
  screen.set_window(kPageView);
  screen.clear_window();
  screen.set_full_window();
  show_all_people(con_, db_, shell_.pages, shell_.installed, header);
  con_.set_normal();
}

// Without an installed page the arrow keys scroll a page without cells, at
// whose limits every scroll stops.
TextPage& Browser::installed() {
  static TextPage none;
  return shell_.installed != nullptr ? *shell_.installed : none;
}

void Browser::strip_left() {
  if (strip_offset_ > 0) {
    --strip_offset_;
    write_strip();
  }
  scroll_page_left(con_, shell_.pages.view, installed(), 1);
}

void Browser::strip_right() {
  if (strip_offset_ >= kMostStripOffset) return;
  ++strip_offset_;
  write_strip();
  scroll_page_right(con_, shell_.pages.view, installed(), 1);
}

// The entry form of the current page, with the command bar shaded while
// it runs; then the browser as it was, showing the page's new entries.
void Browser::enter_entries() {
  draw_shade_line(con_, 2);
  enter_page_entries(con_, db_, page_, shell_.pages,
                     [this](std::size_t slot) { other_years(slot); });
  draw_browser_command_bar(con_);
  draw_shade_line(con_, 6);
  show_browser_status_line(con_);
  show_header(page_);
  go_where_asked();
}

std::string Browser::database_name() const {
  return std::filesystem::path(paths_.header_path).parent_path().string();
}

// F6 in the entry form: the entry as saved, in the other census years of
// the working directory's databases. Going to a page finishes the form as
// F7 does, saving its entries, before the page is shown.
void Browser::other_years(std::size_t slot) {
  const KeptScreenState form(con_);
  // Proposing the links of a folder anew can take seconds.
  show_status_line(con_, "Looking for this entry in the other census years ...");
  con_.present();
  shell_.links.refresh(".");
  const std::optional<std::size_t> entry = shell_.links.find(database_name(), page_, slot);
  if (!entry) {
    show_message_box(
        con_, {12, 10, 68, 15}, con_.colours().highlight,
        {"\aThis entry is not saved yet: F7 saves the page's\r\n",
         "entries; then F6 finds it in other census years.\r\n", "Hit any key to continue"});
    return;
  }
  shell_.go_to = run_other_years_screen(con_, *shell_.fs, shell_.links, *entry);
  if (shell_.go_to) con_.push_back_key(key::kF7);
}

// A page asked for in the open database is shown at once; one of another
// database ends the browser, for the database loop to open that one.
void Browser::go_where_asked() {
  if (!shell_.go_to || shell_.go_to->database != database_name()) return;
  show_header(asked_page(*shell_.go_to, db_));
  shell_.go_to.reset();
}

void Browser::add() {
  const std::optional<std::uint16_t> added = add_header(con_, db_, shell_.year);
  show_header(added.value_or(page_));
  if (added) enter_entries();
}

void Browser::act_on(int key) {
  const Rect& view = shell_.pages.view;
  switch (key) {
    case 'A':
      if (!refused_as_read_only(con_, db_)) add();
      break;
    case key::kPgDn:
      if (!refused_as_read_only(con_, db_)) enter_entries();
      break;
    case 'M':
      if (page_ > 1 && !refused_as_read_only(con_, db_)) modify_header(con_, db_, page_);
      show_header(page_);
      break;
    case 'N':
      if (page_ < db_.header_count) show_header(page_ + 1);
      break;
    case 'P':
      if (page_ > 2) show_header(page_ - 1);
      break;
    case 'O':
      output_record_command(con_, db_, page_, *db_.fs, shell_.reports);
      break;
    case 'S':
      search_command(con_, db_, shell_.reports, [this](std::uint16_t h) { show_header(h); });
      break;
    case 'D':
      if (!refused_as_read_only(con_, db_)) delete_header(con_, db_, page_, paths_);
      // Past the end after the last page went: the new last page.
      show_header(std::min(page_, db_.header_count));
      break;
    case key::kUp:
      scroll_page_up(con_, view, installed(), 1);
      break;
    case key::kDown:
      scroll_page_down(con_, view, installed(), 1);
      break;
    case key::kLeft:
      strip_left();
      break;
    case key::kRight:
      strip_right();
      break;
    default:
      break;
  }
}

// The browser's help is in force only while it waits for a command: the
// commands' own screens and prompts explain their own keys.
int Browser::read_command() {
  const ScreenHelp help(con_, kBrowserHelp);
  return con_.read_key();
}

void Browser::run_key_loop() {
  while (!shell_.go_to) {
    int key = read_command();
    if (key == key::kEsc) return;
    if (key <= 255) key = std::toupper(key);
    act_on(key);
    con_.goto_xy(80, 25);
  }
}

// The cells of the shell's pages live as long as the open database: the
// grid's are made as it opens, and all of them go, whichever way the browser
// ends, as it closes. The view and the grid's position stay for the run.
class OpenDatabasePages {
 public:
  OpenDatabasePages(Console& con, ShellState& shell) : shell_(shell) {
    create_grid_page(con, shell.pages.grid);
  }
  ~OpenDatabasePages() {
    shell_.installed = nullptr;
    shell_.pages.grid.page = TextPage{};
    for (TextPage& page : shell_.pages.household) page = TextPage{};
  }
  OpenDatabasePages(const OpenDatabasePages&) = delete;
  OpenDatabasePages& operator=(const OpenDatabasePages&) = delete;

 private:
  ShellState& shell_;
};
}  // namespace

BrowserEnd run_browser(Console& con, const DatabasePaths& paths, ShellState& shell) {
  OpenDatabase db = open_database_or_end(con, paths, *shell.fs);
  const OpenDatabasePages pages(con, shell);
  draw_browser_screen(con);
  show_browser_status_line(con);
  db.empty_header = empty_header();
  if (const auto key = check_sizes_or_report(con, db)) {
    return *key == key::kEsc ? BrowserEnd::kEndProgram : BrowserEnd::kToChooser;
  }
  Browser browser(con, db, shell, paths);
  if (shell.go_to) {
    browser.show_header(asked_page(*shell.go_to, db));
    shell.go_to.reset();
  } else {
    browser.show_header(db.header_count > 1 ? db.header_count : 1);
  }
  con.goto_xy(80, 25);
  // A database without pages starts with the Add command.
  if (db.header_count == 1 && !db.read_only) con.push_back_key('A');
  browser.run_key_loop();
  return BrowserEnd::kToChooser;
}
