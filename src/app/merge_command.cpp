#include "app/merge_command.h"

#include <array>
#include <filesystem>
#include <vector>

#include "app/banner.h"
#include "console/box.h"
#include "console/field_editor.h"
#include "console/message_box.h"
#include "console/pick_list.h"
#include "console/program_exit.h"
#include "console/text_routines.h"
#include "store/database_file.h"
#include "store/file_system.h"
#include "store/merge_databases.h"
#include "store/working_directory.h"

namespace {
// The chooser's list: "<newdata>" and "<merge>", then the databases.
constexpr std::size_t kFirstDatabase = 2;

// Asks until a directory is made (its name) or ESC (nothing). A refused
// name is erased with its message, and the prompt starts again from the
// text still shown in the field.
std::optional<std::string> ask_new_name(Console& con) {
  for (;;) {
    con.write_at(26, 8, "Enter name for new database");
    con.write_at(29, 15, " or ESC to cancel");
    std::array<char, 9> name{};
    if (edit_field(con, 34, 10, 8, name) == -1) return std::nullopt;
    trim_right(name.data());
    if (auto made = make_database_directory(name.data())) return made;
    con.set_highlight();
    con.write_at(24, 12, "\aCannot create duplicate data");
    con.write_at(24, 13, "Hit any key to continue");
    con.read_key();
    con.write_at(21, 12, std::string(35, ' '));
    con.write_at(22, 13, std::string(35, ' '));
  }
}

RecordFile create_or_end(Console& con, const std::string& path, const char* message) {
  std::error_code ignored;
  const std::filesystem::path file_path(path);
  const DatabaseDirectory directory =
      DatabaseDirectory::open(file_path.parent_path().string(), ignored);
  RecordFile file = real_file_system().create(directory, file_path.filename().string());
  if (file.is_open()) return file;
  con.write_plain(message);
  throw ProgramExit(kExitFatal, message);
}

// The databases the user marks, in list order.
std::vector<std::string> pick_sources(Console& con, const std::string& name,
                                      std::span<const std::string> databases) {
  con.screen().set_window(20, 6, 60, 21);
  con.screen().clear_window();
  con.screen().set_full_window();
  draw_box(con, 20, 6, 60, 21);
  con.set_highlight();
  con.write_at(29, 8, format_text("New database is %s", name.c_str()));
  con.write_at(21, 11, "  Use up and down arrows to choose ");
  con.write_at(21, 13, "  databases then spacebar to select");
  con.write_at(21, 15, "  those to be merged");
  con.write_at(33, 19, "  Hit ENTER");
  draw_box(con, 64, 8, 77, 16);
  std::vector<int> marks(databases.size(), 0);
  // ESC ends the list as ENTER does: the marked databases are merged.
  pick_many(con, 65, 9, 76, 15, databases, marks);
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
  show_message_box(con, 20, 9, 60, 14, con.colours().highlight,
                   {first, "Nothing was merged.\r\n", "Hit any key to continue"});
}

void remove_new_database(const std::string& name) {
  std::error_code ignored;
  std::filesystem::remove_all(name, ignored);
}

// Checks every marked database, then copies them all or none.
bool merge_marked(Console& con, RecordFile& header_file,
                  RecordFile& person_file, const std::vector<std::string>& marked) {
  const MergeSources sources = open_merge_sources(marked);
  if (sources.fault != MergeFault::none) {
    show_refusal(con, sources);
    return false;
  }
  if (write_merged_database(real_file_system(), header_file, person_file, sources.sources)) {
    return true;
  }
  show_message_box(con, 20, 9, 60, 14, con.colours().highlight,
                   {"\aThe new database could not be\r\nwritten. Nothing was merged.\r\n",
                    "Hit any key to continue"});
  return false;
}
}  // namespace

std::optional<std::string> merge_databases(Console& con, std::span<const std::string> list) {
  draw_banner_screen(con);
  if (list.size() <= kFirstDatabase) {
    con.write_at(21, 9, "    There are no databases to merge!");
    con.write_at(21, 13, "       Hit any key to continue");
    con.read_key();
    return std::nullopt;
  }
  con.set_highlight();
  const std::optional<std::string> name = ask_new_name(con);
  if (!name) {
    con.set_normal();
    return std::nullopt;
  }
  RecordFile header_file =
      create_or_end(con, header_file_path(*name), "\aUnable to open file for new headers");
  RecordFile person_file =
      create_or_end(con, person_file_path(*name), "\aUnable to open file for new people");
  const std::vector<std::string> marked =
      pick_sources(con, *name, list.subspan(kFirstDatabase));
  const bool merged = merge_marked(con, header_file, person_file, marked);
  header_file.close();
  person_file.close();
  con.set_normal();
  if (merged) return name;
  remove_new_database(*name);
  return std::nullopt;
}
