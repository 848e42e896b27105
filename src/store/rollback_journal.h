#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "store/database_directory.h"
#include "store/file_system.h"
#include "store/open_database.h"

// A change made to a database in place (a page added, a page's entries or
// household written, its header modified) is all or nothing, also when the
// program or the power fails half way, as SQLite's rollback journal makes
// it: before the first byte changes, a journal beside the two files holds
// their old sizes and the old bytes of every record the change overwrites,
// and it is on the device with the directory. Then the change is written
// and forced, and only then the journal removed. A journal found later is
// a change cut short: rolling it back puts the database back as it was
// before. The journal's bytes are described in docs/file-format.md.

// The records a change overwrites, by number. Numbers past the end of
// their file need not be named: what lies past the old size is cut off.
struct OverwrittenRecords {
  std::vector<std::uint32_t> headers;
  std::vector<std::uint32_t> persons;
};

class RollbackJournal {
 public:
  // A change of `db` that overwrites `records` and may append to both
  // files.
  RollbackJournal(OpenDatabase& db, OverwrittenRecords records)
      : db_(db), records_(std::move(records)) {}
  // A change begun and neither committed nor rolled back is rolled back.
  ~RollbackJournal();
  RollbackJournal(const RollbackJournal&) = delete;
  RollbackJournal& operator=(const RollbackJournal&) = delete;

  // Writes the journal, and forces it with the directory; once begun, does
  // nothing more. A journal left behind by a change that could not be
  // rolled back is rolled back first. On an error nothing has changed, and
  // the change must not be made.
  [[nodiscard]] std::error_code begin();
  // Forces both files, then removes the journal. On an error the change is
  // rolled back.
  [[nodiscard]] std::error_code commit();
  // Puts back the old bytes and sizes, forced, then removes the journal;
  // the database's counts follow the files. Where that fails, the journal
  // stays for the next open to roll back.
  std::error_code roll_back();

 private:
  OpenDatabase& db_;
  OverwrittenRecords records_;
  std::vector<std::uint8_t> journal_;  // its bytes, while a change is begun
  bool begun_ = false;
};

// Runs `change` as a change of `records` in place, with a journal: whatever
// writes the database during it calls begin_change first. Then forces the
// change, or rolls it back when `change` answers an error. Answers the
// first error; the database is then as before.
std::error_code change_in_place(OpenDatabase& db, OverwrittenRecords records,
                                const std::function<std::error_code()>& change);

// To be called before the first byte of a change of `db` is written: begins
// the journal of the change in place under way, if one is (none is outside
// the program's commands, as when a form is tried by itself). On an error
// nothing may be written.
[[nodiscard]] std::error_code begin_change(OpenDatabase& db);

// Rolls back the change that a journal in the database's directory holds,
// then removes the journal, and sets the counts as the files now hold.
// Without a journal nothing is done. A journal that is not whole (cut
// short, or its checksum wrong) belongs to a change that had not begun to
// write: it is removed and nothing else done.
[[nodiscard]] std::error_code roll_back_journal(OpenDatabase& db);
// The same for the database in `directory`, whose files it opens for
// writing when there is a journal.
[[nodiscard]] std::error_code roll_back_journal(const DatabaseDirectory& directory, FileSystem& fs);

// Whether the database in `directory` holds a journal: a change cut short,
// which the program's next open of it rolls back. Its files read as they
// are would show the change half made, so readers that do not roll back
// (the verbs) refuse it with change_cut_short_error() instead.
bool change_cut_short(const std::string& directory);
// "a change to the database was cut short: open it in the program once,
// which undoes it"
std::error_code change_cut_short_error();
