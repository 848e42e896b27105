/*
 * Lets the user settle two databases into a third. compare_databases picks A and B and asks for
 * the new name, then arbitrate reads both, runs the arbitration screen if they differ, and writes
 * the result. The new folder exists only briefly at the prompt and is made again just before
 * writing. Leaving the screen stores the rulings in the caller's `kept`, from which a later
 * comparison of the same unchanged pair resumes; a successful write empties it.
 */
#include "app/compare_command.h"

#include <sys/stat.h>

#include "app/arbitration_screen.h"
#include "app/banner.h"
#include "app/chooser.h"
#include "app/new_database_failure.h"
#include "app/new_database_name.h"
#include "console/box.h"
#include "console/help_box.h"
#include "console/message_box.h"
#include "console/pick_list.h"
#include "store/database_file.h"
#include "store/new_database.h"
#include "store/working_directory.h"
#include "text/format_text.h"

namespace {

constexpr HelpLine kPickHelp[] = {
    {"Up, Down", "move the bar"},
    {"ENTER", "take the database under the bar"},
    {"ESC", "back to the chooser"},
};

void tell(Console& con, const std::string& text) {
  show_message_box(con, {16, 10, 64, 15}, con.colours().highlight,
                   {text, "\r\nHit any key to continue"});
}

// One of the databases, or none for ESC.
std::optional<std::string> pick_database(Console& con, std::span<const std::string> databases,
                                         const char* which) {
  const ScreenHelp help(con, kPickHelp);
  con.set_highlight();
  con.write_at(22, 11, format_text("  Choose transcription %s,", which));
  con.write_at(22, 13, "  then hit ENTER            ");
  draw_box(con, {64, 8, 77, 16});
  // The span starts at the first database, so the index needs no allowance for the chooser's fixed
  // entries.
  const std::optional<int> chosen = pick_one(con, {65, 9, 76, 15}, databases, 0);
  if (!chosen) return std::nullopt;
  return databases[static_cast<std::size_t>(*chosen)];
}

// What tells whether a database changed since its choices were kept.
std::vector<std::uint64_t> file_stamps(const std::string& a, const std::string& b) {
  // Eight numbers, size then modification time for each of the four files. A time of 5 s and 7 ns
  // becomes 5000000007; a file that cannot be examined counts as 0 and 0, so its appearing or
  // vanishing also changes the stamps.
  std::vector<std::uint64_t> stamps;
  for (const std::string& path :
       {header_file_path(a), person_file_path(a), header_file_path(b), person_file_path(b)}) {
    struct stat status {};
    const bool known = ::stat(resolve_database_path(path).c_str(), &status) == 0;
    stamps.push_back(known ? static_cast<std::uint64_t>(status.st_size) : 0);
    stamps.push_back(known ? static_cast<std::uint64_t>(status.st_mtim.tv_sec) * 1000000000u +
                                 static_cast<std::uint64_t>(status.st_mtim.tv_nsec)
                           : 0);
  }
  return stamps;
}

// The choices kept for the same two databases, unchanged since, taken up.
void take_up(Arbitration& arbitration, KeptArbitration& kept, std::size_t& at) {
  auto& differences = arbitration.differences();
  // The rulings are matched by position alone, so a list of another length is not used at all, and
  // `at` stays where the caller set it.
  if (kept.differences.size() != differences.size()) return;
  for (std::size_t i = 0; i < differences.size(); ++i) {
    differences[i].ruling = kept.differences[i].ruling;
    differences[i].typed = kept.differences[i].typed;
  }
  at = kept.at;
}

// The new database's folder, made once the arbitration is to be written:
// a folder made at the name prompt would be left an empty database by a
// kill while the user settles. A name taken meanwhile is asked anew.
std::optional<MadeDirectory> make_folder(Console& con, FileSystem& fs,
                                         const DatabaseDirectory& working,
                                         const std::string& name) {
  MadeDirectory made = make_database_directory(name, working, fs);
  if (made) return made;
  // The arbitration screen may still be showing, so the prompt gets a fresh banner screen.
  draw_banner_screen(con);
  con.set_highlight();
  return ask_new_database_name(con, working, fs);
}

// Arbitrates A and B into a new database named `name`; answers its name
// (upper case) once written.
std::optional<std::string> arbitrate(Console& con, FileSystem& fs, const DatabaseDirectory& working,
                                     const std::string& name, const std::string& a_name,
                                     const std::string& b_name,
                                     std::optional<KeptArbitration>& kept) {
  // Every way out but a successful write answers nothing. `kept` is replaced when the user leaves
  // the screen and emptied after the write; an unreadable source, a cancelled name or a failed
  // write leaves it as it was.
  ExportDatabase a, b;
  std::error_code error;
  for (auto [db, source] : {std::pair{&a, &a_name}, {&b, &b_name}}) {
    if (!open_export_database(*source, *db, error)) {
      tell(con, "\aCannot read " + *source + ":\r\n" + error.message() + ".");
      return std::nullopt;
    }
  }
  con.write_at(22, 17, "  Comparing the two ...      ");
  con.present();
  Arbitration arbitration(a, b);
  if (arbitration.differences().empty()) {
    tell(con, "A and B agree: the new database\r\nholds their pages.");
  }
  const std::vector<std::uint64_t> stamps = file_stamps(a_name, b_name);
  std::size_t at = 0;
  // The order of the names counts: after comparing X with Y, choosing Y as A and X as B starts
  // afresh, because the rulings were made for the sides as they stood.
  if (kept && kept->a == a_name && kept->b == b_name && kept->file_stamps == stamps) {
    take_up(arbitration, *kept, at);
  }
  // With no differences there is nothing to settle, and the writing follows directly.
  if (!arbitration.differences().empty() &&
      run_arbitration_screen(con, arbitration, a_name, b_name, at) == ArbitrationEnd::leave) {
    kept = KeptArbitration{a_name, b_name, stamps, arbitration.differences(), at};
    return std::nullopt;
  }
  const std::optional<MadeDirectory> made = make_folder(con, fs, working, name);
  if (!made) return std::nullopt;
  const NewDatabaseOutcome outcome = write_arbitrated_database(fs, working, *made, arbitration);
  if (outcome != NewDatabaseOutcome::written) {
    tell(con, new_database_failure_text(outcome, "Nothing was written."));
    return std::nullopt;
  }
  kept.reset();
  // The name comes from the folder actually made, which differs from `name` if that was taken
  // meanwhile and another was given.
  return made->name;
}
}  // namespace

std::optional<std::string> compare_databases(Console& con, std::span<const std::string> list,
                                             FileSystem& fs, std::optional<KeptArbitration>& kept) {
  draw_banner_screen(con);
  // The list includes the three fixed entries, so two databases need at least five; a list of four
  // holds just one.
  if (list.size() < kChooserFirstDatabase + 2) {
    con.write_at(21, 9, "  There are not two databases to compare!");
    con.write_at(21, 13, "       Hit any key to continue");
    con.read_key();
    return std::nullopt;
  }
  const std::span<const std::string> databases = list.subspan(kChooserFirstDatabase);
  const std::optional<std::string> a = pick_database(con, databases, "A");
  if (!a) return std::nullopt;
  std::optional<std::string> b;
  // The loop goes round for two reasons, told apart inside: no pick means ESC and ends the
  // command, while picking A again rings the bell and asks once more.
  while (!(b = pick_database(con, databases, "B")) || *b == *a) {
    if (!b) return std::nullopt;
    con.ring_bell();
  }
  draw_banner_screen(con);
  con.set_highlight();
  const DatabaseDirectory working = open_working_directory();
  // The prompt checks the name by making the folder, which goes again at
  // once: it is made for good when the database is written.
  const std::optional<MadeDirectory> named = ask_new_database_name(con, working, fs);
  // Only the name is carried on from here; make_folder claims it again later.
  if (named) remove_new_database_directory(fs, working, named->name);
  const std::optional<std::string> written =
      named ? arbitrate(con, fs, working, named->name, *a, *b, kept) : std::nullopt;
  // Reached whether or not a name was given, so the highlight colour set above does not outlast
  // the command.
  con.set_normal();
  return written;
}
