#pragma once

#include <string>

#include "store/database_directory.h"
#include "store/file_system.h"
#include "store/record_file.h"
#include "store/replace_file.h"

// Replacing both files of a database so that, whenever a crash strikes, the
// database holds afterwards either its old pair of files or its new pair,
// never one of each.
//
// The new files are written beside the old ones, in the database's own
// directory (so that a rename never crosses file systems), and forced to the
// device. Only then is the marker made: its presence says that both new
// files are complete. Each new file is then renamed over its old one, and
// the marker removed. Until the marker is there the old files are the
// database; from then on the new ones are, and an interrupted switch is
// finished the next time the database is opened.
inline constexpr const char* kNewHeaderFileName = "ro$tmphd";
inline constexpr const char* kNewPersonFileName = "ro$tmppr";
inline constexpr const char* kNewFilesReadyName = "ro$ready";

enum class RewriteOutcome {
  replaced,   // the new files are the database
  unchanged,  // the old files are, untouched
};

class DatabaseRewrite {
 public:
  // `directory` must outlive the rewrite.
  DatabaseRewrite(const DatabaseDirectory& directory, FileSystem& fs);
  DatabaseRewrite(const DatabaseRewrite&) = delete;
  DatabaseRewrite& operator=(const DatabaseRewrite&) = delete;

  // Creates both new files empty. False when they cannot be made, or when
  // an earlier switch in this directory is still due (the next open
  // finishes it).
  bool begin();
  RecordFile& new_header_file() { return new_header_.file(); }
  RecordFile& new_person_file() { return new_person_.file(); }

  // Puts the new files, written in full, in place of the old ones. Once it
  // answers `replaced` the new pair is the database even where a failure
  // kept the switch from ending: the next open finishes it.
  RewriteOutcome commit();

 private:
  bool mark_ready();
  bool switch_files();
  RewriteOutcome settle();

  const DatabaseDirectory& directory_;
  FileSystem& fs_;
  // Removed with the rewrite unless the switch took them over.
  FileBeside new_header_;
  FileBeside new_person_;
};

// Finishes a switch that was interrupted after the marker was made, or
// removes the new files of a rewrite interrupted before. Answers whether the
// directory's pair of files now belongs together: false only when a switch
// is due and could not be finished, and then the database must not be used.
bool recover_interrupted_rewrite(const DatabaseDirectory& directory,
                                 FileSystem& fs = real_file_system());

// The path at which a reader that changes nothing finds the database file
// `database_file_path` (named as resolve_database_path finds it): that
// path, unless a switch was cut short after its marker was made and the new
// file that takes the file's place still waits beside it; then the new
// file, which the next open's recovery puts in place. A reader never sees
// the new header file beside the old person file.
std::string path_as_recovered(const std::string& database_file_path);
// The same for the entry `entry` of `directory` (named as find_entry finds
// it): the entry to read in its place.
std::string entry_as_recovered(const DatabaseDirectory& directory, const std::string& entry);

// The database directory in which the file `database_file_path` lies.
std::string database_directory(const std::string& database_file_path);
