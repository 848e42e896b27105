/*
 * Runs the opening menu in a loop until a database is picked or ESC is hit. The subdirectories are
 * listed once per call; a database made by one of the three fixed entries is then inserted into
 * that list, and the menu comes back with the bar on it. The caller's ChooserMemory is updated at
 * every pick, which both places the bar on the next round and carries the position over to the
 * next call.
 */
#include "app/chooser.h"

#include <algorithm>
#include <vector>

#include "app/banner.h"
#include "app/merge_command.h"
#include "app/new_database_name.h"
#include "console/box.h"
#include "console/help_box.h"
#include "console/pick_list.h"
#include "console/program_exit.h"
#include "store/database_file.h"
#include "store/working_directory.h"
#include "text/text_routines.h"

namespace {
constexpr HelpLine kChooserHelp[] = {
    {"Up, Down", "move the bar"},
    {"ENTER", "open the database under the bar"},
    {"", "<newdata>: start a new database"},
    {"", "<merge>: merge databases into a new one"},
    {"", "<compare>: settle two transcriptions into a new one"},
    {"ESC", "end the program"},
};

constexpr int kNewData = 0;
constexpr int kMerge = 1;
constexpr int kCompare = 2;
// Signed, because it is added to iterators and compared with int indexes.
constexpr auto kFirst = static_cast<std::ptrdiff_t>(kChooserFirstDatabase);
// Any number of databases: the pick list scrolls.
std::optional<std::vector<std::string>> build_list() {
  auto directories = list_subdirectories();
  if (!directories) return std::nullopt;
  std::vector<std::string> list{"<newdata>", "<merge>", "<compare>"};
  list.insert(list.end(), std::make_move_iterator(directories->begin()),
              std::make_move_iterator(directories->end()));
  return list;
}

// A database just made takes its place in the list's order; answers it.
int add_to_list(std::vector<std::string>& list, const std::string& name) {
  // The search skips the three fixed entries and needs the databases after them sorted by
  // database_name_order. With A and C listed at 3 and 4, a new B goes in at 4 and C moves to 5.
  const auto place = std::upper_bound(list.begin() + kFirst, list.end(), name, database_name_order);
  const auto added = list.insert(place, name);
  return static_cast<int>(added - list.begin());
}

// The name wins over the index, which is only clamped into the list: a remembered 5 in a list of
// four entries becomes 3. The fixed entries keep the list from being empty, so the upper bound is
// at least 2.
int remembered_index(const std::vector<std::string>& list, const ChooserMemory& memory) {
  const auto found = std::find(list.begin() + kFirst, list.end(), memory.name);
  if (!memory.name.empty() && found != list.end()) return static_cast<int>(found - list.begin());
  return std::clamp(memory.index, 0, static_cast<int>(list.size()) - 1);
}

// A fixed entry is kept with an empty name, so that remembered_index falls back to its index.
void remember(ChooserMemory& memory, const std::vector<std::string>& list, int index) {
  memory.index = index;
  memory.name = index >= kFirst ? list[static_cast<std::size_t>(index)] : std::string();
}

std::optional<int> show_menu(Console& con, const std::vector<std::string>& list, int start) {
  draw_banner_screen(con);
  con.set_highlight();
  con.write_at(22, 7, "Use existing database,");
  con.write_at(22, 8, "Merge existing databases");
  con.write_at(22, 9, "or start new database");
  con.write_at(24, 11, "Use arrow keys ");
  con.write_at(24, 12, "to select choice ");
  con.write_at(24, 13, "and hit ENTER");
  con.write_at(24, 16, "or hit ESC to exit");
  draw_box(con, {47, 7, 58, 16});
  con.set_normal();
  // The help lasts as long as this object, so it must be alive while pick_one reads keys.
  const ScreenHelp help(con, kChooserHelp);
  return pick_one(con, {48, 8, 57, 15}, list, start);
}

// The new directory is only made here: the database's files are made
// when it is opened.
std::optional<std::string> new_database_screen(Console& con, FileSystem& fs) {
  draw_banner_screen(con);
  con.set_highlight();
  const std::optional<MadeDirectory> made =
      ask_new_database_name(con, open_working_directory(), fs);
  if (!made) return std::nullopt;
  return made->name;
}
}  // namespace

std::optional<DatabasePaths> choose_database(Console& con, ChooserMemory& memory, FileSystem& fs) {
  auto list = build_list();
  if (!list) return std::nullopt;
  int start = remembered_index(*list, memory);
  for (;;) {
    const std::optional<int> chosen = show_menu(con, *list, start);
    if (!chosen) return std::nullopt;
    const int choice = *chosen;
    // Remembered before the command runs: if it is cancelled or fails, the bar returns to the same
    // entry.
    remember(memory, *list, choice);
    if (choice == kNewData) {
      if (auto made = new_database_screen(con, fs)) {
        // add_to_list changes the list before remember's body reads it, so the name stored is that
        // of the inserted entry.
        remember(memory, *list, add_to_list(*list, *made));
      }
    } else if (choice == kMerge) {
      if (auto merged = merge_databases(con, *list, fs)) {
        remember(memory, *list, add_to_list(*list, *merged));
      }
    } else if (choice == kCompare) {
      if (auto settled = compare_databases(con, *list, fs, memory.arbitration)) {
        remember(memory, *list, add_to_list(*list, *settled));
      }
    } else {
      const std::string& name = (*list)[static_cast<std::size_t>(choice)];
      return DatabasePaths{header_file_path(name), person_file_path(name)};
    }
    start = memory.index;
  }
}
