#include "app/split_results.h"

#include <array>
#include <optional>
#include <string>

#include "console/box.h"
#include "console/field_editor.h"
#include "console/field_help.h"
#include "console/help_box.h"
#include "search/split_database.h"
#include "store/working_directory.h"
#include "text/text_routines.h"

namespace {
constexpr Rect kFrame{5, 10, 75, 15};
constexpr int kNameWidth = 8;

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

// Asks until a directory is made in `working` (held open) or ESC (nothing);
// the name typed stays for the next try.
std::optional<MadeDirectory> ask_new_directory(Console& con, const DatabaseDirectory& working,
                                               FileSystem& fs) {
  std::array<char, kNameWidth + 1> name{};
  for (;;) {
    con.screen().clear_window();
    con.write_at(1, 1, "Name for new data directory?");
    con.write_at(1, 4, "ESC to cancel");
    // The name's help, not the refusal's "Hit any key" after it.
    const bool typed = [&] {
      const ScreenHelp help(con, kNameHelp);
      return edit_field(con, 30, 1, kNameWidth, name).has_value();
    }();
    if (!typed) return std::nullopt;
    MadeDirectory made = make_database_directory(trim_right(name.data()), working, fs);
    if (made) return made;
    tell_refusal(con, made);
  }
}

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
  const auto kept = screen.copy_rect(kFrame);
  draw_box(con, kFrame);
  screen.set_window(kFrame.inside());
  const DatabaseDirectory working = open_working_directory();
  if (const std::optional<MadeDirectory> made = ask_new_directory(con, working, fs)) {
    tell_outcome(con, write_split_database(fs, db, results, working, *made));
  }
  screen.set_full_window();
  screen.put_rect(kFrame, kept);
}
