#include "app/delete_command.h"

#include "app/database_open.h"
#include "console/box.h"
#include "console/help_box.h"
#include "store/delete_page.h"

namespace {
constexpr Rect kBox{20, 11, 60, 14};

constexpr HelpLine kDeleteHelp[] = {
    {"Y", "delete this page and its entries for good"},
    {"Any other key", "keep the page"},
};

// Both files of `db` are closed by the rewrite; they are opened once more
// in the database's directory whether it replaced them or not, their
// opening lines written in the box.
void rewrite_without(Console& con, OpenDatabase& db, std::uint16_t page,
                     const DatabasePaths& paths) {
  con.screen().clear_window();
  con.write("Please wait while data is rewritten...");
  con.present();
  const RewriteOutcome outcome = delete_page(db, page);
  open_database_files_or_end(con, db, paths);
  if (outcome == RewriteOutcome::unchanged) {
    con.screen().clear_window();
    con.write("\aThe data could not be rewritten:\r\nnothing was deleted. Hit any key");
    con.read_key();
  }
}
}  // namespace

int delete_header(Console& con, OpenDatabase& db, std::uint16_t page, const DatabasePaths& paths) {
  if (db.header_count < 2) return 1;
  Screen& screen = con.screen();
  const std::vector<Cell> kept = screen.copy_rect(kBox);
  screen.set_window(kBox);
  con.set_hot();
  screen.clear_window();
  screen.set_full_window();
  draw_box(con, kBox);
  screen.set_window(kBox.inside());
  con.write("\a   Are you absolutely sure you want\r\n");
  con.write("   to delete this record? (Y/N)");
  const int key = [&] {
    const ScreenHelp help(con, kDeleteHelp);
    return con.read_key();
  }();
  if (key == 'Y' || key == 'y') rewrite_without(con, db, page, paths);
  con.set_normal();
  screen.set_full_window();
  screen.put_rect(kBox, kept);
  return 0;
}
