#include "app/database_open.h"

#include "console/keys.h"
#include "console/program_exit.h"
#include "store/database_file.h"
#include "store/database_rewrite.h"
#include "store/working_directory.h"

namespace {
[[noreturn]] void end_unopened(Console& con, const std::string& path) {
  const std::string message = "Unable to open file " + to_upper_ascii(path);
  con.screen().clear_window();
  con.write_plain("\r\n\n\n\n" + message + "\r\n");
  con.write_plain("Hit any key to end program");
  con.read_key();
  con.screen().clear_window();
  throw ProgramExit(kExitFatal, message);
}

RecordFile open_or_end(Console& con, const std::string& path) {
  OpenedFile opened = open_database_file(path);
  switch (opened.outcome) {
    case FileOpenOutcome::opened:
      con.write_plain(format_text("%s open for reading update\n", path.c_str()));
      break;
    case FileOpenOutcome::created:
      con.write_plain(format_text("%s open for writing update\n", path.c_str()));
      break;
    case FileOpenOutcome::failed:
      end_unopened(con, path);
  }
  return std::move(opened.file);
}

const char* rejection_message(SizeCheck check) {
  switch (check) {
    case SizeCheck::header_size_wrong:
      return "\a\nERROR: Size of header file is not multiple of header size\n";
    case SizeCheck::person_size_wrong:
      return "\a\nERROR: Size of person file is not multiple of person size\n";
    case SizeCheck::too_many_headers:
      return "\a\nERROR: Header file holds more than 65535 headers\n";
    case SizeCheck::accepted:
      break;
  }
  return "";
}
}  // namespace

OpenDatabase open_database_or_end(Console& con, const DatabasePaths& paths) {
  // A deletion that a crash interrupted is finished or undone first, so that
  // the two files opened belong together. A switch that is due and cannot
  // be finished leaves a pair that must not be used.
  if (!recover_interrupted_rewrite(database_directory(paths.header_path))) {
    end_unopened(con, paths.header_path);
  }
  OpenDatabase db;
  db.header_file = open_or_end(con, paths.header_path);
  db.person_file = open_or_end(con, paths.person_path);
  return db;
}

std::optional<int> check_sizes_or_report(Console& con, OpenDatabase& db) {
  const SizeCheck check = check_database_sizes(db);
  if (check == SizeCheck::accepted) return std::nullopt;
  con.write_plain(rejection_message(check));
  con.write_plain("Hit ESC to quit program, any other key to continue");
  const int key = con.read_key();
  close_database(db);
  return key;
}
