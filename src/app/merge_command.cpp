/*
 * Builds one new database out of several existing ones. merge_databases first has the new name
 * asked, which already makes the new directory, then lets pick_sources collect the marked names
 * and hands both to merge_marked. That function opens and checks the sources before it copies
 * anything, and answers only whether a database was written; the messages are shown on the way.
 */
#include "app/merge_command.h"

#include <vector>

#include "app/banner.h"
#include "app/chooser.h"
#include "app/new_database_failure.h"
#include "app/new_database_name.h"
#include "console/box.h"
#include "console/help_box.h"
#include "console/message_box.h"
#include "console/pick_list.h"
#include "store/file_system.h"
#include "store/merge_databases.h"
#include "store/new_database.h"
#include "text/format_text.h"

namespace {

// The databases the user marks, in list order.
constexpr HelpLine kPickSourcesHelp[] = {
    {"Up, Down", "move the bar"},
    {"Space", "mark or unmark the database under the bar"},
    {"ENTER, ESC", "merge the marked databases into the new one"},
};

// Answers the names whose mark ended as 1, in the order of `databases`. The answer may be empty,
// and the caller goes on with the merge all the same.
std::vector<std::string> pick_sources(Console& con, const std::string& name,
                                      std::span<const std::string> databases) {
  // The window is narrowed just to clear the panel's rectangle; the full one is set again before
  // the box and the text are drawn.
  con.screen().set_window({20, 6, 60, 21});
  con.screen().clear_window();
  con.screen().set_full_window();
  draw_box(con, {20, 6, 60, 21});
  con.set_highlight();
  con.write_at(29, 8, format_text("New database is %s", name.c_str()));
  con.write_at(21, 11, "  Use up and down arrows to choose ");
  con.write_at(21, 13, "  databases then spacebar to select");
  con.write_at(21, 15, "  those to be merged");
  con.write_at(33, 19, "  Hit ENTER");
  draw_box(con, {64, 8, 77, 16});
  std::vector<int> marks(databases.size(), 0);
  // ESC ends the list as ENTER does: the marked databases are merged.
  const ScreenHelp help(con, kPickSourcesHelp);
  // The list lies one cell inside the box drawn above: columns 65 to 76 within 64 to 77, rows 9 to
  // 15 within 8 to 16.
  pick_many(con, {65, 9, 76, 15}, databases, marks);
  std::vector<std::string> marked;
  for (std::size_t i = 0; i < databases.size(); ++i) {
    if (marks[i] == 1) marked.push_back(databases[i]);
  }
  return marked;
}

const char* fault_text(MergeFault fault) {
  switch (fault) {
    case MergeFault::header_file_unreadable:
      return "Its header file cannot be read.";
    case MergeFault::person_file_unreadable:
      return "Its person file cannot be read.";
    case MergeFault::header_size_wrong:
      return "Its header file is of a wrong size.";
    case MergeFault::person_size_wrong:
      return "Its person file is of a wrong size.";
    case MergeFault::rewrite_unfinished:
      return "Its last deletion cannot be finished.";
    // Too many headers is a fault of the merge as a whole, so show_refusal words it without naming
    // a database and does not use this text.
    case MergeFault::too_many_headers:
    case MergeFault::none:
      break;
  }
  return "";
}

void show_refusal(Console& con, const MergeSources& sources) {
  const std::string first =
      sources.fault == MergeFault::too_many_headers
          ? "\aThe merged database would hold more\r\nthan 65535 header records.\r\n"
          : "\aCannot merge " + sources.faulty_directory + ".\r\n" + fault_text(sources.fault) +
                "\r\n";
  show_message_box(con, {20, 9, 60, 14}, con.colours().highlight,
                   {first, "Nothing was merged.\r\n", "Hit any key to continue"});
}

// Checks every marked database, then copies them all or none.
bool merge_marked(Console& con, FileSystem& fs, const DatabaseDirectory& working,
                  const MadeDirectory& made, const std::vector<std::string>& marked) {
  const MergeSources sources = open_merge_sources(marked, fs);
  if (sources.fault != MergeFault::none) {
    // The directory was made when the name was asked, before the sources could be checked, so a
    // refusal has to take it away again.
    remove_new_database_directory(fs, working, made.name);
    show_refusal(con, sources);
    return false;
  }
  const NewDatabaseOutcome outcome = write_merged_database(fs, working, made, sources.sources);
  if (outcome == NewDatabaseOutcome::written) return true;
  show_message_box(
      con, {20, 9, 60, 14}, con.colours().highlight,
      {new_database_failure_text(outcome, "Nothing was merged."), "Hit any key to continue"});
  return false;
}
}  // namespace

std::optional<std::string> merge_databases(Console& con, std::span<const std::string> list,
                                           FileSystem& fs) {
  draw_banner_screen(con);
  // The list opens with entries that are not databases. With no more than those there is nothing
  // to merge, and the check also keeps the subspan below within the list.
  if (list.size() <= kChooserFirstDatabase) {
    con.write_at(21, 9, "    There are no databases to merge!");
    con.write_at(21, 13, "       Hit any key to continue");
    con.read_key();
    return std::nullopt;
  }
  con.set_highlight();
  const DatabaseDirectory working = open_working_directory();
  const std::optional<MadeDirectory> made = ask_new_database_name(con, working, fs);
  if (!made) {
    con.set_normal();
    return std::nullopt;
  }
  const std::vector<std::string> marked =
      pick_sources(con, made->name, list.subspan(kChooserFirstDatabase));
  const bool merged = merge_marked(con, fs, working, *made, marked);
  con.set_normal();
  if (merged) return made->name;
  return std::nullopt;
}
