#include "app/header_commands.h"

#include "app/census_year_services.h"
#include "app/edit_header.h"
#include "app/notice.h"
#include "console/box.h"
#include "console/help_box.h"
#include "console/kept_screen.h"
#include "console/notice.h"
#include "console/pick_list.h"
#include "console/program_exit.h"
#include "schedules/census_years.h"
#include "store/header_file.h"
#include "store/rollback_journal.h"
#include "store/write_failure.h"
#include "text/format_text.h"

namespace {
// The scratch header zeroed once more; it is zeroed again at every open,
// so a failure loses nothing.
void clear_scratch_header(Console& con, OpenDatabase& db) {
  if (const std::error_code error = write_header(db.header_file, 1, db.empty_header)) {
    show_wide_notice(con, write_failure_text("Record 1 could not be cleared", error));
  }
}

// Appends the page that the header form left in record 1 and answers its
// number. A failed append leaves the header file as it was.
std::optional<std::uint16_t> append_scratch_header(Console& con, OpenDatabase& db) {
  HeaderRecord added;
  const auto n = static_cast<std::uint16_t>(db.header_count + 1);
  const std::error_code error = change_in_place(db, {}, [&] {
    std::error_code appended = read_header(db.header_file, 1, added);
    if (!appended) appended = begin_change(db);
    if (!appended) appended = write_header(db.header_file, n, added);
    if (!appended) db.header_count = n;
    return appended;
  });
  if (error) {
    show_wide_notice(con, write_failure_text("The page could not be saved", error));
    return std::nullopt;
  }
  return n;
}

bool edit_year_header(Console& con, OpenDatabase& db, std::uint16_t page, const CensusYear& year) {
  return edit_header(con, db, page, year.year, *year.form);
}

// The records an edit of page `page`'s entries may overwrite: the page's
// header and every record its slots name.
OverwrittenRecords page_records(std::uint16_t page, const HeaderRecord& header) {
  OverwrittenRecords records{{page}, {}};
  for (const std::uint32_t slot : header.person_slots) {
    if (slot != 0) records.persons.push_back(slot);
  }
  return records;
}

// What the change of a header form answers when it saved nothing: the form
// has said why, where there was a reason to.
std::error_code unsaved() {
  return std::make_error_code(std::errc::operation_canceled);
}

constexpr HelpLine kYearListHelp[] = {
    {"Up, Down", "choose the census year"},
    {"ENTER", "fill in the header of a page of that year"},
    {"ESC", "add no page"},
};

// Asks for the year in the one-row list; answers its index or none for ESC.
std::optional<int> pick_year(Console& con, RememberedYear& remembered) {
  const ScreenHelp help(con, kYearListHelp);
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

std::optional<std::uint16_t> add_header(Console& con, OpenDatabase& db,
                                        RememberedYear& remembered) {
  // Header record numbers are 16 bits: a full file takes no more pages.
  if (db.header_count >= kMaxHeaderCount) {
    show_notice(con, "\aThe database is full: no more pages can be added.  ");
    return std::nullopt;
  }
  KeptScreen kept(con);
  const std::optional<int> picked = pick_year(con, remembered);
  std::optional<std::uint16_t> added;
  if (picked && edit_year_header(con, db, 1, census_years()[static_cast<std::size_t>(*picked)])) {
    added = append_scratch_header(con, db);
  }
  clear_scratch_header(con, db);
  return added;
}

void modify_header(Console& con, OpenDatabase& db, std::uint16_t page) {
  KeptScreen kept(con);
  const int year = header_year(read_header(db.header_file, page));
  con.screen().clear_window();
  con.write_at(2, 3, format_text("   Header for year: %d", year));
  con.screen().set_full_window();
  const CensusYear* census_year = find_census_year(year);
  if (census_year == nullptr) return;
  const std::error_code error = change_in_place(db, {{page}, {}}, [&] {
    return edit_year_header(con, db, page, *census_year) ? std::error_code() : unsaved();
  });
  if (error && error != unsaved()) {
    show_wide_notice(con, write_failure_text("The header could not be saved", error));
  }
}

bool enter_page_entries(Console& con, OpenDatabase& db, std::uint16_t page, SchedulePages& pages,
                        const EntryAction& other_years) {
  HeaderRecord copy;
  if (const std::error_code error = read_header(db.header_file, page, copy)) {
    show_wide_notice(con, write_failure_text("The page could not be read", error));
    return true;
  }
  const CensusYear* year = find_census_year(header_year(copy));
  if (year == nullptr) {
    show_notice(con, "\aThere must be census year and state given in the header!  ");
    return false;
  }
  // The entries and the header that names them are saved together or not
  // at all.
  const std::error_code error = change_in_place(db, page_records(page, copy), [&] {
    std::error_code error = enter_census_persons(con, db, pages, *year, page, copy, other_years);
    if (!error) error = begin_change(db);
    return error ? error : write_header(db.header_file, page, copy);
  });
  if (error) {
    show_wide_notice(con, write_failure_text("The entries could not be saved", error));
    return true;
  }
  if (!headers_equal(read_header(db.header_file, page), copy)) {
    con.write_plain("\aError in I/O of headers\n");
    throw ProgramExit(kExitFailure, "Error in I/O of headers");
  }
  return true;
}
