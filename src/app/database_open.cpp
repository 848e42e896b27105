#include "app/database_open.h"

#include "app/notice.h"
#include "console/help_box.h"
#include "console/keys.h"
#include "console/program_exit.h"
#include "store/database_file.h"
#include "store/database_lock.h"
#include "store/database_rewrite.h"
#include "store/working_directory.h"
#include "store/write_failure.h"
#include "text/format_text.h"

namespace {
constexpr HelpLine kRejectedHelp[] = {
    {"ESC", "end the program"},
    {"Any other key", "back to the list of databases"},
};

[[noreturn]] void end_unopened(Console& con, const std::string& path) {
  const std::string message = "Unable to open file " + to_upper_case(path);
  con.screen().clear_window();
  con.write_plain("\r\n\n\n\n" + message + "\r\n");
  con.write_plain("Hit any key to end program");
  con.read_key();
  con.screen().clear_window();
  throw ProgramExit(kExitFailure, message);
}

// A database another program has open is only read: nothing is made in it,
// and a switch that program is in the middle of is read as it will end.
OpenedFile open_for_reading(const DatabaseDirectory& directory, const char* name, FileSystem& fs) {
  OpenedFile opened{FileOpenOutcome::failed, {}, directory.find_entry(name)};
  std::error_code error;
  opened.file = fs.open(directory, entry_as_recovered(directory, opened.name),
                        RecordFile::Mode::read_only, error);
  if (opened.file.is_open()) {
    opened.outcome = FileOpenOutcome::opened_read_only;
  } else if (error == std::errc::no_such_file_or_directory) {
    opened.outcome = FileOpenOutcome::missing;
  }
  return opened;
}

// A missing file is made unless `create_missing` is false; it is then left
// closed.
RecordFile open_or_end(Console& con, OpenDatabase& db, const char* name, const std::string& path,
                       bool create_missing = true) {
  OpenedFile opened = db.open_elsewhere
                          ? open_for_reading(db.directory, name, *db.fs)
                          : open_database_file(db.directory, name, *db.fs, create_missing);
  switch (opened.outcome) {
    case FileOpenOutcome::opened:
      con.write_plain(format_text("%s open for reading update\n", path.c_str()));
      break;
    case FileOpenOutcome::opened_read_only:
      con.write_plain(format_text("%s open for reading only\n", path.c_str()));
      db.read_only = true;
      break;
    case FileOpenOutcome::created:
      con.write_plain(format_text("%s open for writing update\n", path.c_str()));
      break;
    case FileOpenOutcome::missing:
      break;
    case FileOpenOutcome::failed:
      end_unopened(con, path);
  }
  return std::move(opened.file);
}

std::string rejection_message(SizeCheck check, std::error_code write_error) {
  switch (check) {
    case SizeCheck::header_size_wrong:
      return "\a\nERROR: Size of header file is not multiple of header size\n";
    case SizeCheck::too_many_headers:
      return "\a\nERROR: Header file holds more than 65535 headers\n";
    case SizeCheck::person_file_missing:
      return "\a\nERROR: Headers name entries but there is no person file\n";
    case SizeCheck::person_size_wrong:
      return "\a\nERROR: Size of person file is not multiple of person size\n";
    case SizeCheck::too_many_persons:
      return "\a\nERROR: Person file holds more than 4294967295 persons\n";
    case SizeCheck::header_unwritable:
      return "\a\nERROR: Header file could not be written: " + write_failure_reason(write_error) +
             "\n";
    case SizeCheck::change_not_undone:
      return "\a\nERROR: The last change, cut short, could not be undone: " +
             write_failure_reason(write_error) + "\n";
    case SizeCheck::accepted:
      break;
  }
  return "";
}
}  // namespace

OpenDatabase open_database_or_end(Console& con, const DatabasePaths& paths, FileSystem& fs) {
  OpenDatabase db;
  db.fs = &fs;
  std::error_code error;
  db.directory = DatabaseDirectory::open(database_directory(paths.header_path), error);
  if (!db.directory.is_open()) end_unopened(con, paths.header_path);
  db.open_elsewhere = lock_database(db.directory) == DatabaseLock::held_elsewhere;
  // A deletion that a crash interrupted is finished or undone first, so that
  // the two files opened belong together. A switch that is due and cannot
  // be finished leaves a pair that must not be used. The program holding
  // the lock is alive, and any switch in its directory is its own.
  if (!db.open_elsewhere && !recover_interrupted_rewrite(db.directory, fs)) {
    end_unopened(con, paths.header_path);
  }
  open_database_files_or_end(con, db, paths);
  if (db.open_elsewhere) show_open_elsewhere_notice(con);
  return db;
}

void open_database_files_or_end(Console& con, OpenDatabase& db, const DatabasePaths& paths) {
  db.read_only = false;
  db.header_file = open_or_end(con, db, kHeaderFileName, paths.header_path);
  // An empty person file made beside pages that name entries would show
  // them all empty: such a database is rejected instead.
  db.person_file = open_or_end(con, db, kPersonFileName, paths.person_path, false);
  if (!db.person_file.is_open() && !pages_name_entries(db.header_file)) {
    db.person_file = open_or_end(con, db, kPersonFileName, paths.person_path);
  }
}

std::optional<int> check_sizes_or_report(Console& con, OpenDatabase& db) {
  std::error_code write_error;
  const SizeCheck check = count_records_and_clear_scratch_header(db, &write_error);
  if (check == SizeCheck::accepted) return std::nullopt;
  con.write_plain(rejection_message(check, write_error));
  con.write_plain("Hit ESC to quit program, any other key to continue");
  const int key = [&] {
    const ScreenHelp help(con, kRejectedHelp);
    return con.read_key();
  }();
  close_database(db);
  return key;
}
