#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A connection to one SQLite database file and its prepared statements, as
// thin as the exports need: the first failure is kept as a message and
// every later call does nothing, so that a writer checks once, at the end.
class SqliteDatabase {
 public:
  // Opens (or creates) the file for a bulk load: no journal, no forcing to
  // the disk (the caller forces the finished file and renames it).
  explicit SqliteDatabase(const std::string& path);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void execute(const std::string& sql);

  class Statement {
   public:
    Statement(SqliteDatabase& db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds parameter `index` (1-based); the text must stay alive until
    // `run`. Empty text binds NULL.
    void bind_text(int index, std::string_view text);
    void bind_integer(int index, std::int64_t value);
    void bind_real(int index, double value);
    // Steps the statement once and resets it for the next row.
    void run();

   private:
    SqliteDatabase& db_;
    sqlite3_stmt* statement_ = nullptr;
  };

  // Closes the connection; answers whether everything succeeded.
  bool close();
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  void check(int code);

  sqlite3* db_ = nullptr;
  std::string error_;
};
