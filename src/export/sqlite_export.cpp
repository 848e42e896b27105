#include "export/sqlite_export.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "export/common_columns.h"
#include "export/export_output.h"
#include "export/export_text.h"
#include "export/sqlite_database.h"
#include "export/year_columns.h"

namespace {
using Statement = SqliteDatabase::Statement;

std::string table_of(int year) {
  return "census_" + std::to_string(year);
}

// Column names are quoted: a name made from a caption may begin with a
// digit.
std::string quoted(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

std::string placeholders(std::size_t count) {
  std::string s = "?";
  for (std::size_t i = 1; i < count; ++i) s += ", ?";
  return s;
}

// A value that reads as a whole number without leading zeros is stored
// as an integer, so that numbers compare and sort as numbers.
bool plain_number(std::string_view text, std::int64_t& value) {
  if (text.empty() || text.size() > 15 || (text.size() > 1 && text[0] == '0')) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// The values of one row, kept alive until the row is inserted.
class RowValues {
 public:
  explicit RowValues(Statement& statement) : statement_(statement) {}
  void add(std::string_view cp437) {
    std::int64_t number;
    if (plain_number(cp437, number)) {
      statement_.bind_integer(++index_, number);
      return;
    }
    if (texts_.size() <= static_cast<std::size_t>(index_)) texts_.resize(index_ + 1);
    std::string& text = texts_[static_cast<std::size_t>(index_)];
    text.clear();
    append_export_text(text, cp437);
    statement_.bind_text(++index_, text);
  }
  void add_number(std::int64_t n) { statement_.bind_integer(++index_, n); }
  void insert() {
    statement_.run();
    index_ = 0;
  }

 private:
  Statement& statement_;
  // A deque, since the texts bound so far must stay where they are while
  // it grows.
  std::deque<std::string> texts_;
  int index_ = 0;
};

std::vector<std::string_view> entry_columns() {
  std::vector<std::string_view> names;
  for (const CommonColumn& c : common_columns()) {
    if (!page_level(c)) names.push_back(c.name);
  }
  return names;
}

std::string create_pages_sql() {
  std::string sql = "CREATE TABLE pages (header_no INTEGER PRIMARY KEY, year INTEGER NOT NULL";
  for (const NamedHeaderField& f : header_field_names()) {
    sql += ", ";
    sql += f.name;
  }
  return sql + ")";
}

std::string create_entries_sql() {
  std::string sql =
      "CREATE TABLE entries (entry_id INTEGER PRIMARY KEY, "
      "header_no INTEGER NOT NULL REFERENCES pages (header_no)";
  for (std::string_view name : entry_columns()) {
    sql += ", ";
    sql += name;
  }
  return sql + ")";
}

std::string create_year_sql(const YearColumns& columns) {
  std::string sql = "CREATE TABLE " + table_of(columns.year) +
                    " (entry_id INTEGER PRIMARY KEY REFERENCES entries (entry_id), "
                    "header_no INTEGER NOT NULL REFERENCES pages (header_no)";
  for (const ExportColumn& c : columns.columns) sql += ", " + quoted(c.name);
  return sql + ")";
}

// The tables as they are filled, one page at a time.
class SqliteTables {
 public:
  explicit SqliteTables(SqliteDatabase& db)
      : db_(with_tables(db)),
        pages_(db,
               "INSERT INTO pages VALUES (" + placeholders(header_field_names().size() + 2) + ")"),
        entries_(db,
                 "INSERT INTO entries VALUES (" + placeholders(entry_columns().size() + 2) + ")"),
        page_row_(pages_),
        entry_row_(entries_) {}

  void add_page(const CensusPage& page) {
    page_row_.add_number(page.header_no);
    page_row_.add_number(page.year.year);
    for (const NamedHeaderField& f : header_field_names()) page_row_.add(page_field(page, f.field));
    page_row_.insert();
    Year& year = year_table(page.columns);
    NumberDigits digits;
    for (const CensusEntry& entry : page.entries) {
      const std::int64_t id = ++entry_id_;
      entry_row_.add_number(id);
      entry_row_.add_number(page.header_no);
      for (const CommonColumn& c : common_columns()) {
        if (!page_level(c)) entry_row_.add(common_value(page, entry, c, digits));
      }
      entry_row_.insert();
      year.row.add_number(id);
      year.row.add_number(page.header_no);
      for (const ExportColumn& c : page.columns.columns) {
        year.row.add(column_value(*entry.bytes, c, digits));
      }
      year.row.insert();
    }
  }

  // The indexes, made once the rows are in.
  void add_indexes() {
    db_.execute("CREATE INDEX pages_printed_page_no ON pages (printed_page_no)");
    db_.execute("CREATE INDEX entries_header_no ON entries (header_no)");
    db_.execute("CREATE INDEX entries_surname ON entries (surname)");
    db_.execute("CREATE INDEX entries_soundex ON entries (soundex)");
    for (const auto& [number, year] : years_) {
      const std::string table = table_of(number);
      db_.execute("CREATE INDEX " + table + "_header_no ON " + table + " (header_no)");
    }
  }

 private:
  struct Year {
    Year(SqliteDatabase& db, const YearColumns& columns)
        : insert(db, "INSERT INTO " + table_of(columns.year) + " VALUES (" +
                         placeholders(columns.columns.size() + 2) + ")"),
          row(insert) {}
    Statement insert;
    RowValues row;
  };

  // The tables are made before the statements that fill them are prepared.
  static SqliteDatabase& with_tables(SqliteDatabase& db) {
    db.execute(create_pages_sql());
    db.execute(create_entries_sql());
    return db;
  }

  Year& year_table(const YearColumns& columns) {
    auto found = years_.find(columns.year);
    if (found == years_.end()) {
      db_.execute(create_year_sql(columns));
      found = years_.emplace(columns.year, std::make_unique<Year>(db_, columns)).first;
    }
    return *found->second;
  }

  SqliteDatabase& db_;
  Statement pages_;
  Statement entries_;
  RowValues page_row_;
  RowValues entry_row_;
  std::map<int, std::unique_ptr<Year>> years_;
  std::int64_t entry_id_ = 0;
};
}  // namespace

namespace {
// Fills the database file at `path`; answers the connection's failure, if
// any.
std::string fill_database(const ExportDatabase& db, const CensusYear* year, const std::string& path,
                          CensusPass& pass) {
  SqliteDatabase out(path);
  {
    SqliteTables tables(out);
    out.execute("BEGIN");
    pass = for_each_census_page(db, year ? year->year : 0, [&](const CensusPage& page) {
      tables.add_page(page);
      return !out.failed();
    });
    out.execute("COMMIT");
    tables.add_indexes();
  }
  out.close();
  return out.error();
}

int report_database_failure(std::ostream& err, const std::string& output,
                            const std::string& failure) {
  err << "rolvane: export: " << output << ": " << failure << '\n';
  return 74;
}

// Copies the finished file into a device or pipe, which is never replaced.
std::error_code copy_into(const std::string& from, const std::string& to) {
  std::error_code error;
  ExportOutput target(to, error);
  if (error) return error;
  const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {errno, std::generic_category()};
  char block[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = {errno, std::generic_category()};
    if (n <= 0) break;
    target.write({block, static_cast<std::size_t>(n)});
  }
  ::close(fd);
  if (error) return error;
  return target.finish();
}

// A file of the database's own beside a device or pipe, which is never
// replaced: the engine needs a file it can seek in.
std::string private_temporary(std::error_code& error) {
  const char* folder = std::getenv("TMPDIR");
  std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/rolvane-export-XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    error = {errno, std::generic_category()};
    return {};
  }
  ::close(fd);
  return pattern;
}

// Fills a private file and copies it into the device or pipe `to`.
int export_to_special_file(const ExportDatabase& db, const SqliteRequest& request,
                           std::ostream& err, CensusPass& pass) {
  std::error_code error;
  const std::string temporary = private_temporary(error);
  if (temporary.empty()) return report_write_failure(err, request.output, error);
  const std::string failure = fill_database(db, request.year, temporary, pass);
  if (failure.empty()) error = copy_into(temporary, request.output);
  ::unlink(temporary.c_str());
  if (!failure.empty()) return report_database_failure(err, request.output, failure);
  if (error) return report_write_failure(err, request.output, error);
  return 0;
}
}  // namespace

int export_sqlite(const ExportDatabase& db, const SqliteRequest& request, std::ostream& err,
                  CensusPass& pass, FileSystem& fs) {
  if (names_special_file(request.output)) return export_to_special_file(db, request, err, pass);
  // The engine writes the file beside by its path; it is forced, renamed
  // and its folder forced as every replaced file is.
  std::error_code error;
  const OutputPlace place = output_place(fs, request.output, error);
  if (error) return report_write_failure(err, request.output, error);
  std::string failure;
  error = replace_file(fs, place.directory, place.name, place.permissions, [&](FileBeside& file) {
    failure = fill_database(db, request.year, path_beside(request.output, file.name()), pass);
    return failure.empty() ? std::error_code() : std::make_error_code(std::errc::io_error);
  });
  if (!failure.empty()) return report_database_failure(err, request.output, failure);
  if (error) return report_write_failure(err, request.output, error);
  return 0;
}
