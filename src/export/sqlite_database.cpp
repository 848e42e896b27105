/*
 * Wraps an SQLite connection and its prepared statements so that a caller can issue a run of calls
 * and ask about failure at the end. Result codes passed to the check leave the first error's
 * message behind, and later SQL is then skipped.
 */
#include "export/sqlite_database.h"

#include <sqlite3.h>

SqliteDatabase::SqliteDatabase(const std::string& path) {
  check(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
  // Without a rollback journal SQLite cannot undo a transaction, so a file left by a failed run is
  // not to be relied on.
  execute("PRAGMA journal_mode = OFF");
  execute("PRAGMA synchronous = OFF");
  execute("PRAGMA locking_mode = EXCLUSIVE");
  execute("PRAGMA cache_size = -65536");
}

SqliteDatabase::~SqliteDatabase() {
  close();
}

void SqliteDatabase::check(int code) {
  if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW || failed()) return;
  error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  if (error_.empty()) error_ = sqlite3_errstr(code);
}

void SqliteDatabase::execute(const std::string& sql) {
  if (failed()) return;
  check(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr));
}

bool SqliteDatabase::close() {
  if (db_) {
    // SQLite refuses to close while a statement is unfinalized, so every Statement must be
    // destroyed before this.
    check(sqlite3_close(db_));
    db_ = nullptr;
  }
  return !failed();
}

SqliteDatabase::Statement::Statement(SqliteDatabase& db, const std::string& sql) : db_(db) {
  if (db_.failed()) return;
  db_.check(
      sqlite3_prepare_v2(db_.db_, sql.c_str(), static_cast<int>(sql.size()), &statement_, nullptr));
}

SqliteDatabase::Statement::~Statement() {
  sqlite3_finalize(statement_);
}

void SqliteDatabase::Statement::bind_text(int index, std::string_view text) {
  if (!statement_) return;
  if (text.empty()) {
    sqlite3_bind_null(statement_, index);
  } else {
    // SQLite keeps the pointer and makes no copy: the text must stay alive and unchanged through
    // each run until the parameter is bound again.
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
}

void SqliteDatabase::Statement::bind_integer(int index, std::int64_t value) {
  if (statement_) sqlite3_bind_int64(statement_, index, value);
}

void SqliteDatabase::Statement::bind_real(int index, double value) {
  if (statement_) sqlite3_bind_double(statement_, index, value);
}

void SqliteDatabase::Statement::run() {
  if (!statement_ || db_.failed()) return;
  db_.check(sqlite3_step(statement_));
  // Readies the statement for the next row but keeps its bindings, so a parameter not bound again
  // repeats its last value.
  sqlite3_reset(statement_);
}
