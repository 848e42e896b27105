/*
 * Runs the split dialogue in a framed window over the result screen: the covered cells are kept, a
 * name is asked for until a directory can be made, the pages are written, and the cells are put
 * back. A file that cannot be created leaves by a ProgramExit exception instead, and then nothing
 * is put back.
 */
#include "search/split_results.h"

#include <array>
#include <string>

#include "console/box.h"
#include "console/field_editor.h"
#include "console/program_exit.h"
#include "console/text_routines.h"
#include "search/split_database.h"
#include "store/working_directory.h"

namespace {
// The inside of the frame is four rows high: an error text on row 3 and its key prompt on row 4
// just fit.
constexpr Screen::Rect kFrame{5, 10, 75, 15};
constexpr int kNameWidth = 8;

std::string ask_new_directory(Console& con) {
  // The extra char holds the terminating NUL that reading name.data() relies on. Declared outside
  // the loop, the buffer still holds the refused name when edit_field gets it again.
  std::array<char, kNameWidth + 1> name{};
  for (;;) {
    con.screen().clear_window();
    con.write_at(1, 1, "Name for new data directory?");
    // The prompt fills columns 1 to 28, so the field starts at 30, after one blank.
    edit_field(con, 30, 1, kNameWidth, name);
    if (auto made = make_database_directory(trim_right(name.data()))) return *made;
    con.goto_xy(1, 3);
    con.write("\aCannot duplicate directory!\r\n");
    con.write("Hit any key to continue");
    con.read_key();
  }
}

[[noreturn]] void end_program(Console& con, const char* message) {
  con.write_plain(std::string("\a") + message);
  throw ProgramExit(kExitFatal, message);
}
}  // namespace

void split_results(Console& con, const OpenDatabase& db, std::span<const std::uint16_t> results,
                   FileSystem& fs) {
  Screen& screen = con.screen();
  // Must come before draw_box, which overwrites these cells.
  const auto kept = screen.copy_rect(kFrame);
  draw_box(con, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
  screen.set_window(kFrame.left + 1, kFrame.top + 1, kFrame.right - 1, kFrame.bottom - 1);
  const std::string directory = ask_new_directory(con);
  switch (write_split_database(fs, db, results, directory)) {
    case SplitOutcome::written:
      break;
    case SplitOutcome::header_file_not_created:
      // No break is needed: end_program throws and is marked [[noreturn]].
      end_program(con, "Unable to open file for new headers");
    case SplitOutcome::person_file_not_created:
      end_program(con, "Unable to open file for new people");
    case SplitOutcome::write_failed:
      screen.clear_window();
      con.write("\aWriting the new database failed; it has been removed.\r\n");
      con.write("Hit any key to continue");
      con.read_key();
      break;
  }
  screen.set_full_window();
  screen.put_rect(kFrame, kept);
}
