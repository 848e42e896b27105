#include "export/sqlite_export.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "export/common_columns.h"
#include "export/export_text.h"
#include "export/library_file.h"
#include "export/sqlite_database.h"
#include "export/sqlite_views.h"
#include "export/year_columns.h"

namespace {
using Statement = SqliteDatabase::Statement;

std::string placeholders(std::size_t count) {
  std::string s = "?";
  for (std::size_t i = 1; i < count; ++i) s += ", ?";
  return s;
}

// What was typed is TEXT, kept as typed ("045" and "140" alike); only the
// program's own numbers and a household's counts, which the record holds
// as numbers, are INTEGER.
std::string_view sql_type(bool number) {
  return number ? " INTEGER" : " TEXT";
}

// The values of one row, kept alive until the row is inserted.
class RowValues {
 public:
  explicit RowValues(Statement& statement) : statement_(statement) {}
  void add_text(std::string_view cp437) {
    if (texts_.size() <= static_cast<std::size_t>(index_)) texts_.resize(index_ + 1);
    std::string& text = texts_[static_cast<std::size_t>(index_)];
    text.clear();
    append_export_text(text, cp437);
    statement_.bind_text(++index_, text);
  }
  void add_number(std::int64_t n) { statement_.bind_integer(++index_, n); }
  // A count never entered is NULL.
  void add_count(std::uint8_t byte) {
    if (byte == 0) {
      statement_.bind_text(++index_, {});
    } else {
      add_number(count_number(byte));
    }
  }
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

std::vector<const CommonColumn*> entry_columns() {
  std::vector<const CommonColumn*> columns;
  for (const CommonColumn& c : common_columns()) {
    if (!page_level(c)) columns.push_back(&c);
  }
  return columns;
}

// From several databases a page is named by its database and header
// number, which the pages of different databases share.
std::string_view page_key(bool named_databases) {
  return named_databases ? "database TEXT NOT NULL, header_no INTEGER NOT NULL"
                         : "header_no INTEGER NOT NULL REFERENCES pages (header_no)";
}

std::string_view page_reference(bool named_databases) {
  return named_databases
             ? ", FOREIGN KEY (database, header_no) REFERENCES pages (database, header_no)"
             : "";
}

std::string create_pages_sql(bool named_databases) {
  std::string sql = named_databases
                        ? "CREATE TABLE pages (database TEXT NOT NULL, header_no INTEGER NOT NULL"
                        : "CREATE TABLE pages (header_no INTEGER PRIMARY KEY";
  sql += ", year INTEGER NOT NULL";
  for (const NamedHeaderField& f : kNamedHeaderFields) {
    sql += ", ";
    sql += f.name;
    sql += sql_type(false);
  }
  return sql + (named_databases ? ", PRIMARY KEY (database, header_no))" : ")");
}

std::string create_entries_sql(bool named_databases) {
  std::string sql = "CREATE TABLE entries (entry_id INTEGER PRIMARY KEY, ";
  sql += page_key(named_databases);
  for (const CommonColumn* c : entry_columns()) {
    sql += ", ";
    sql += c->name;
    sql += sql_type(program_number(*c));
  }
  sql += ", person_id INTEGER NOT NULL";
  sql += page_reference(named_databases);
  return sql + ")";
}

// The earlier entry of a link comes first in census order; a proposal
// keeps the linker's score, an accepted link has none.
constexpr std::string_view kCreateLinksSql =
    "CREATE TABLE links (earlier_entry_id INTEGER NOT NULL REFERENCES entries (entry_id), "
    "later_entry_id INTEGER NOT NULL REFERENCES entries (entry_id), "
    "verdict TEXT NOT NULL CHECK (verdict IN ('accepted', 'proposed')), score REAL)";

std::string create_year_sql(const YearColumns& columns, bool named_databases) {
  std::string sql = "CREATE TABLE " + year_table_name(columns.year) +
                    " (entry_id INTEGER PRIMARY KEY REFERENCES entries (entry_id), ";
  sql += page_key(named_databases);
  for (const ExportColumn& c : columns.columns) {
    sql += ", " + quoted_name(c.name);
    sql += sql_type(c.kind == ExportColumn::Kind::count);
  }
  sql += page_reference(named_databases);
  return sql + ")";
}

// The columns naming a page: its database's name first when there are
// several.
std::string_view page_key_columns(bool named_databases) {
  return named_databases ? "database, header_no" : "header_no";
}

// The tables as they are filled, one page at a time. Every year has its
// table, empty when no page is of the year, so that queries and views
// find the same tables in every export.
class SqliteTables {
 public:
  SqliteTables(SqliteDatabase& db, const ExportPersons& persons, bool named_databases)
      : named_(named_databases),
        db_(with_tables(db, named_databases)),
        persons_(persons),
        pages_(db, "INSERT INTO pages VALUES (" +
                       placeholders(kNamedHeaderFields.size() + 2 + named_) + ")"),
        entries_(db, "INSERT INTO entries VALUES (" +
                         placeholders(entry_columns().size() + 3 + named_) + ")"),
        page_row_(pages_),
        entry_row_(entries_) {
    for (const CensusYear& year : census_years()) {
      years_.push_back(std::make_unique<Year>(db_, year_columns(year), named_));
    }
  }

  void add_page(const CensusPage& page) {
    if (named_) page_row_.add_text(page.database_name);
    page_row_.add_number(page.header_no);
    page_row_.add_number(page.year.year);
    for (const NamedHeaderField& f : kNamedHeaderFields) {
      page_row_.add_text(page_field(page, f.field));
    }
    page_row_.insert();
    Year& year = *years_.at(static_cast<std::size_t>(&page.year - census_years().data()));
    NumberDigits digits;
    for (const CensusEntry& entry : page.entries) {
      const std::int64_t id = ++entry_id_;
      entry_row_.add_number(id);
      if (named_) entry_row_.add_text(page.database_name);
      entry_row_.add_number(page.header_no);
      for (const CommonColumn* c : entry_columns()) add_entry_value(page, entry, *c, digits);
      entry_row_.add_number(persons_.person(page, entry));
      entry_row_.insert();
      year.row.add_number(id);
      if (named_) year.row.add_text(page.database_name);
      year.row.add_number(page.header_no);
      for (const ExportColumn& c : page.columns.columns) {
        if (c.kind == ExportColumn::Kind::count) {
          year.row.add_count((*entry.bytes)[c.place.offset]);
        } else {
          year.row.add_text(record_field(*entry.bytes, c.place));
        }
      }
      year.row.insert();
    }
  }

  void add_links() {
    Statement insert(db_, "INSERT INTO links VALUES (?, ?, ?, ?)");
    for (const ExportLink& link : persons_.links()) {
      insert.bind_integer(1, link.earlier);
      insert.bind_integer(2, link.later);
      insert.bind_text(3, link.proposed ? "proposed" : "accepted");
      if (link.proposed) {
        insert.bind_real(4, link.score);
      } else {
        insert.bind_text(4, {});
      }
      insert.run();
    }
  }

  // The indexes, made once the rows are in.
  void add_indexes() {
    db_.execute("CREATE INDEX pages_printed_page_no ON pages (printed_page_no)");
    const std::string page = "(" + std::string(page_key_columns(named_)) + ")";
    db_.execute("CREATE INDEX entries_header_no ON entries " + page);
    db_.execute("CREATE INDEX entries_surname ON entries (surname)");
    db_.execute("CREATE INDEX entries_soundex ON entries (soundex)");
    db_.execute("CREATE INDEX entries_person_id ON entries (person_id)");
    for (const CensusYear& year : census_years()) {
      const std::string table = year_table_name(year.year);
      db_.execute("CREATE INDEX " + table + "_header_no ON " + table + " " + page);
    }
  }

 private:
  struct Year {
    Year(SqliteDatabase& db, const YearColumns& columns, bool named_databases)
        : insert(with_year_table(db, columns, named_databases),
                 "INSERT INTO " + year_table_name(columns.year) + " VALUES (" +
                     placeholders(columns.columns.size() + 2 + named_databases) + ")"),
          row(insert) {}
    Statement insert;
    RowValues row;
  };

  // The tables are made before the statements that fill them are prepared.
  static SqliteDatabase& with_tables(SqliteDatabase& db, bool named_databases) {
    db.execute(create_pages_sql(named_databases));
    db.execute(create_entries_sql(named_databases));
    db.execute(std::string(kCreateLinksSql));
    return db;
  }
  static SqliteDatabase& with_year_table(SqliteDatabase& db, const YearColumns& columns,
                                         bool named_databases) {
    db.execute(create_year_sql(columns, named_databases));
    return db;
  }

  void add_entry_value(const CensusPage& page, const CensusEntry& entry, const CommonColumn& c,
                       NumberDigits& digits) {
    if (program_number(c)) return entry_row_.add_number(common_number(page, entry, c));
    entry_row_.add_text(common_value(page, entry, c, digits));
  }

  const bool named_;  // each row names its database
  SqliteDatabase& db_;
  const ExportPersons& persons_;
  Statement pages_;
  Statement entries_;
  RowValues page_row_;
  RowValues entry_row_;
  std::vector<std::unique_ptr<Year>> years_;  // in the order of census_years()
  std::int64_t entry_id_ = 0;
};
// Fills the database file at `path`; answers the connection's failure, if
// any.
std::string fill_database(const ExportDatabases& dbs, const SqliteRequest& request,
                          const std::string& path, CensusPass& pass) {
  SqliteDatabase out(path);
  {
    pass = {};
    const auto pages = census_order(dbs, request.year ? request.year->year : 0, pass);
    std::optional<ExportPersons> alone;
    SqliteTables tables(out, persons_or_alone(request.persons, dbs, pages, alone), dbs.named());
    out.execute("BEGIN");
    visit_census_pages(
        dbs, pages,
        [&](const CensusPage& page) {
          tables.add_page(page);
          return !out.failed();
        },
        pass);
    tables.add_links();
    out.execute("COMMIT");
    tables.add_indexes();
    add_views(out, dbs.named());
  }
  out.close();
  return out.error();
}

}  // namespace

int export_sqlite(const ExportDatabases& dbs, const SqliteRequest& request, std::ostream& out,
                  std::ostream& err, CensusPass& pass, FileSystem& fs) {
  return write_library_file(
      request.output, out, err,
      [&](const std::string& path) { return fill_database(dbs, request, path, pass); }, fs);
}
