#include "app/header_commands.h"

#include "app/census_year_services.h"
#include "app/notice.h"
#include "console/box.h"
#include "console/kept_screen.h"
#include "console/notice.h"
#include "console/pick_list.h"
#include "console/program_exit.h"
#include "report/census_years.h"
#include "schedules/headers/header_form.h"
#include "store/header_file.h"
#include "store/write_failure.h"

namespace {
// The scratch header zeroed once more; it is zeroed again at every open,
// so a failure loses nothing.
void clear_scratch_header(Console& con, OpenDatabase& db) {
  if (const std::error_code error = write_header(db.header_file, 1, db.empty_header)) {
    show_wide_notice(con, write_failure_text("Record 1 could not be cleared", error));
  }
}

// Appends the page that the header form left in record 1. A failed append
// leaves the header file as it was.
bool append_scratch_header(Console& con, OpenDatabase& db) {
  const HeaderRecord added = read_header(db.header_file, 1);
  const auto n = static_cast<std::uint16_t>(db.header_count + 1);
  if (const std::error_code error = write_header(db.header_file, n, added)) {
    show_wide_notice(con, write_failure_text("The page could not be saved", error));
    return false;
  }
  db.header_count = n;
  db.current_header = n;
  return true;
}

// Asks for the year in the one-row list; answers its index or none for ESC.
std::optional<int> pick_year(Console& con, RememberedYear& remembered) {
  con.screen().clear_window();
  draw_box(con, {1, 1, 80, 5});
  con.write_at(2, 3, "Use up and down arrow keys to select year then hit ENTER");
  con.screen().set_full_window();
  const std::optional<int> picked =
      pick_one(con, {60, 3, 64, 3}, census_year_texts(), remembered.index);
  if (picked) remembered.index = *picked;
  con.goto_xy(1, 5);
  con.screen().clear_to_end_of_line();
  return picked;
}
}  // namespace

bool add_header(Console& con, OpenDatabase& db, RememberedYear& remembered) {
  // Header record numbers are 16 bits: a full file takes no more pages.
  if (db.header_count >= kMaxHeaderCount) {
    show_notice(con, "\aThe database is full: no more pages can be added.  ");
    return false;
  }
  KeptScreen kept(con);
  const std::uint16_t was_current = db.current_header;
  db.current_header = 1;
  const std::optional<int> picked = pick_year(con, remembered);
  const bool saved = picked &&
                     edit_header(con, db, census_years()[static_cast<std::size_t>(*picked)].year) &&
                     append_scratch_header(con, db);
  if (!saved) db.current_header = was_current;
  clear_scratch_header(con, db);
  return saved;
}

void modify_header(Console& con, OpenDatabase& db) {
  KeptScreen kept(con);
  const int year = header_year(read_header(db.header_file, db.current_header));
  con.screen().clear_window();
  con.write_at(2, 3, format_text("   Header for year: %d", year));
  con.screen().set_full_window();
  if (find_census_year(year) != nullptr) edit_header(con, db, year);
}

bool enter_page_entries(Console& con, OpenDatabase& db, SchedulePages& pages) {
  HeaderRecord copy = read_header(db.header_file, db.current_header);
  const CensusYear* year = find_census_year(header_year(copy));
  if (year == nullptr) {
    show_notice(con, "\aThere must be census year and state given in the header!  ");
    return false;
  }
  enter_census_persons(con, db, pages, *year, copy);
  if (const std::error_code error = write_header(db.header_file, db.current_header, copy)) {
    show_wide_notice(con, write_failure_text("The entries could not be saved", error));
    return true;
  }
  if (!headers_equal(read_header(db.header_file, db.current_header), copy)) {
    con.write_plain("\aError in I/O of headers\n");
    throw ProgramExit(kExitFatal, "Error in I/O of headers");
  }
  return true;
}
