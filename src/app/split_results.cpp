/*
 * Asks for a directory name in a framed box, has the found pages copied into the new directory and
 * tells the user if that failed. ask_new_database_name runs the dialogue with the functions
 * gathered in kSplitQuestion, and what it made goes on to write_split_database. The messages count
 * their rows from the window inside the frame, so that window must be set before any of them is
 * written.
 */
#include "app/split_results.h"

#include <optional>
#include <string>

#include "app/new_database_name.h"
#include "console/box.h"
#include "console/field_help.h"
#include "console/help_box.h"
#include "search/split_database.h"
#include "store/working_directory.h"

namespace {
constexpr Rect kFrame{5, 10, 75, 15};

constexpr HelpLine kNameKeys[] = {
    {"ENTER", "split the pages found off into a database of this name"},
    {"ESC", "cancel: nothing is split off"},
};
constexpr auto kNameHelp = join_help(kNameKeys, kFieldEditingHelp);

void tell(Console& con, const std::string& message) {
  con.screen().clear_window();
  con.write(message);
  con.write("Hit any key to continue");
  con.read_key();
}

// Writes from row 3 without clearing the window, so the question on row 1 stays in view. When the
// refusal fits on one line, the request for a key falls on row 4 and covers "ESC to cancel".
void tell_refusal(Console& con, const MadeDirectory& refused) {
  con.goto_xy(1, 3);
  if (refused.refusal == DirectoryRefusal::exists) {
    con.write("\aCannot duplicate directory!\r\n");
  } else {
    con.write("\aCannot create the directory: " + directory_refusal_reason(refused) + "\r\n");
  }
  con.write("Hit any key to continue");
  con.read_key();
}

void ask_for_directory(Console& con) {
  con.screen().clear_window();
  con.write_at(1, 1, "Name for new data directory?");
  con.write_at(1, 4, "ESC to cancel");
}

constexpr NewNameQuestion kSplitQuestion{ask_for_directory, 30, 1, kNameHelp, tell_refusal};

void tell_outcome(Console& con, NewDatabaseOutcome outcome) {
  switch (outcome) {
    case NewDatabaseOutcome::written:
      break;
    case NewDatabaseOutcome::header_file_not_created:
      tell(con, "\aUnable to open file for new headers.\r\nNothing was split off.\r\n");
      break;
    case NewDatabaseOutcome::person_file_not_created:
      tell(con, "\aUnable to open file for new people.\r\nNothing was split off.\r\n");
      break;
    case NewDatabaseOutcome::write_failed:
      tell(con, "\aWriting the new database failed.\r\nNothing was split off.\r\n");
      break;
  }
}
}  // namespace

void split_results(Console& con, const OpenDatabase& db, std::span<const std::uint16_t> results,
                   FileSystem& fs) {
  Screen& screen = con.screen();
  // Copied before the frame is drawn over it, so that the result screen can be put back without
  // drawing it anew.
  const auto kept = screen.copy_rect(kFrame);
  draw_box(con, kFrame);
  screen.set_window(kFrame.inside());
  const DatabaseDirectory working = open_working_directory();
  // Nothing is answered when the user cancels: there is then no directory to fill and no outcome
  // to tell.
  if (const std::optional<MadeDirectory> made =
          ask_new_database_name(con, kSplitQuestion, working, fs)) {
    tell_outcome(con, write_split_database(fs, db, results, working, *made));
  }
  // The result screen places its cursor at column 80 of row 25, counted from the full window, so
  // the inner window must not stay in force.
  screen.set_full_window();
  screen.put_rect(kFrame, kept);
}
