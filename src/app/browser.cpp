#include "app/browser.h"

#include <cctype>
#include <string>

#include "app/browser_screen.h"
#include "app/database_open.h"
#include "console/keys.h"
#include "store/header_file.h"
#include "store/open_database.h"

namespace {
constexpr int kStripRow = 7;
constexpr int kStripWidth = 78;
constexpr int kMostStripOffset = 80;

class Browser {
 public:
  Browser(Console& con, OpenDatabase& db, BrowserPages& pages) : con_(con), db_(db), pages_(pages) {}

  void show_header(std::uint16_t record);
  void run_key_loop();

 private:
  void act_on(int key);
  void write_strip();
  void strip_left();
  void strip_right();

  Console& con_;
  OpenDatabase& db_;
  BrowserPages& pages_;
  std::string strip_;
  int strip_offset_ = 0;
};

void Browser::write_strip() {
  const auto from = static_cast<std::size_t>(strip_offset_);
  if (from < strip_.size()) con_.write_at(2, kStripRow, std::string_view(strip_).substr(from, kStripWidth));
}

void Browser::show_header(std::uint16_t record) {
  con_.set_normal();
  db_.current_header = record;
  const HeaderRecord header = read_header(db_.header_file, record);
  strip_.clear();  // the column strips come with the census years' forms
  strip_offset_ = 0;
  write_strip();
  write_header_fields(con_, header);
  Screen& screen = con_.screen();
  screen.set_window(pages_.view.left, pages_.view.top, pages_.view.right, pages_.view.bottom);
  screen.clear_window();
  screen.set_full_window();
  con_.set_normal();
}

void Browser::strip_left() {
  if (strip_offset_ > 0) {
    --strip_offset_;
    write_strip();
  }
  scroll_page_left(con_, pages_.view, pages_.installed, 1);
}

void Browser::strip_right() {
  if (strip_offset_ >= kMostStripOffset) return;
  ++strip_offset_;
  write_strip();
  scroll_page_right(con_, pages_.view, pages_.installed, 1);
}

void Browser::act_on(int key) {
  switch (key) {
    case 'N':
      if (db_.current_header < db_.header_count) show_header(db_.current_header + 1);
      break;
    case 'P':
      if (db_.current_header > 2) show_header(db_.current_header - 1);
      break;
    case key::kUp:
      scroll_page_up(con_, pages_.view, pages_.installed, 1);
      break;
    case key::kDown:
      scroll_page_down(con_, pages_.view, pages_.installed, 1);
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

void Browser::run_key_loop() {
  for (;;) {
    int key = con_.read_key();
    if (key == key::kEsc) return;
    if (key <= 255) key = std::toupper(key);
    act_on(key);
    con_.goto_xy(80, 25);
  }
}

// The open files close with the OpenDatabase; the pages drawn from them go.
void release_pages(BrowserPages& pages) {
  free_grid_page(pages.grid);
  pages.installed = TextPage{};
}
}  // namespace

BrowserEnd run_browser(Console& con, const DatabasePaths& paths, BrowserPages& pages) {
  OpenDatabase db = open_database_or_end(con, paths);
  create_grid_page(con, pages.grid);
  draw_browser_screen(con);
  show_browser_status_line(con);
  db.empty_header = empty_header();
  db.current_header = 0;
  if (const auto key = check_sizes_or_report(con, db)) {
    release_pages(pages);
    return *key == key::kEsc ? BrowserEnd::kEndProgram : BrowserEnd::kToChooser;
  }
  Browser browser(con, db, pages);
  browser.show_header(db.header_count > 1 ? db.header_count : 1);
  con.goto_xy(80, 25);
  // A database without pages starts with the Add command.
  if (db.header_count == 1) con.push_back_key('A');
  browser.run_key_loop();
  release_pages(pages);
  return BrowserEnd::kToChooser;
}
