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

std::string create_pages_sql() {
  std::string sql = "CREATE TABLE pages (header_no INTEGER PRIMARY KEY, year INTEGER NOT NULL";
  for (const NamedHeaderField& f : kNamedHeaderFields) {
    sql += ", ";
    sql += f.name;
    sql += sql_type(false);
  }
  return sql + ")";
}

std::string create_entries_sql() {
  std::string sql =
      "CREATE TABLE entries (entry_id INTEGER PRIMARY KEY, "
      "header_no INTEGER NOT NULL REFERENCES pages (header_no)";
  for (const CommonColumn* c : entry_columns()) {
    sql += ", ";
    sql += c->name;
    sql += sql_type(program_number(*c));
  }
  return sql + ", person_id INTEGER NOT NULL)";
}

// The earlier entry of a link comes first in census order; a proposal
// keeps the linker's score, an accepted link has none.
constexpr std::string_view kCreateLinksSql =
    "CREATE TABLE links (earlier_entry_id INTEGER NOT NULL REFERENCES entries (entry_id), "
    "later_entry_id INTEGER NOT NULL REFERENCES entries (entry_id), "
    "verdict TEXT NOT NULL CHECK (verdict IN ('accepted', 'proposed')), score REAL)";

std::string create_year_sql(const YearColumns& columns) {
  std::string sql = "CREATE TABLE " + year_table_name(columns.year) +
                    " (entry_id INTEGER PRIMARY KEY REFERENCES entries (entry_id), "
                    "header_no INTEGER NOT NULL REFERENCES pages (header_no)";
  for (const ExportColumn& c : columns.columns) {
    sql += ", " + quoted_name(c.name);
    sql += sql_type(c.kind == ExportColumn::Kind::count);
  }
  return sql + ")";
}

// The tables as they are filled, one page at a time. Every year has its
// table, empty when no page is of the year, so that queries and views
// find the same tables in every export.
class SqliteTables {
 public:
  SqliteTables(SqliteDatabase& db, const ExportPersons& persons)
      : db_(with_tables(db)),
        persons_(persons),
        pages_(db,
               "INSERT INTO pages VALUES (" + placeholders(kNamedHeaderFields.size() + 2) + ")"),
        entries_(db,
                 "INSERT INTO entries VALUES (" + placeholders(entry_columns().size() + 3) + ")"),
        page_row_(pages_),
        entry_row_(entries_) {
    for (const CensusYear& year : census_years()) {
      years_.push_back(std::make_unique<Year>(db_, year_columns(year)));
    }
  }

  void add_page(const CensusPage& page) {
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
      entry_row_.add_number(page.header_no);
      for (const CommonColumn* c : entry_columns()) add_entry_value(page, entry, *c, digits);
      entry_row_.add_number(persons_.person(page, entry));
      entry_row_.insert();
      year.row.add_number(id);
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
    db_.execute("CREATE INDEX entries_header_no ON entries (header_no)");
    db_.execute("CREATE INDEX entries_surname ON entries (surname)");
    db_.execute("CREATE INDEX entries_soundex ON entries (soundex)");
    db_.execute("CREATE INDEX entries_person_id ON entries (person_id)");
    for (const CensusYear& year : census_years()) {
      const std::string table = year_table_name(year.year);
      db_.execute("CREATE INDEX " + table + "_header_no ON " + table + " (header_no)");
    }
  }

 private:
  struct Year {
    Year(SqliteDatabase& db, const YearColumns& columns)
        : insert(with_year_table(db, columns), "INSERT INTO " + year_table_name(columns.year) +
                                                   " VALUES (" +
                                                   placeholders(columns.columns.size() + 2) + ")"),
          row(insert) {}
    Statement insert;
    RowValues row;
  };

  // The tables are made before the statements that fill them are prepared.
  static SqliteDatabase& with_tables(SqliteDatabase& db) {
    db.execute(create_pages_sql());
    db.execute(create_entries_sql());
    db.execute(std::string(kCreateLinksSql));
    return db;
  }
  static SqliteDatabase& with_year_table(SqliteDatabase& db, const YearColumns& columns) {
    db.execute(create_year_sql(columns));
    return db;
  }

  void add_entry_value(const CensusPage& page, const CensusEntry& entry, const CommonColumn& c,
                       NumberDigits& digits) {
    if (program_number(c)) return entry_row_.add_number(common_number(page, entry, c));
    entry_row_.add_text(common_value(page, entry, c, digits));
  }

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
std::string fill_database(const ExportDatabase& db, const SqliteRequest& request,
                          const std::string& path, CensusPass& pass) {
  SqliteDatabase out(path);
  {
    pass = {};
    const auto pages = census_order(db, request.year ? request.year->year : 0, pass);
    std::optional<ExportPersons> alone;
    SqliteTables tables(out, persons_or_alone(request.persons, db, pages, alone));
    out.execute("BEGIN");
    visit_census_pages(
        db, pages,
        [&](const CensusPage& page) {
          tables.add_page(page);
          return !out.failed();
        },
        pass);
    tables.add_links();
    out.execute("COMMIT");
    tables.add_indexes();
    add_views(out);
  }
  out.close();
  return out.error();
}

}  // namespace

int export_sqlite(const ExportDatabase& db, const SqliteRequest& request, std::ostream& out,
                  std::ostream& err, CensusPass& pass, FileSystem& fs) {
  return write_library_file(
      request.output, out, err,
      [&](const std::string& path) { return fill_database(db, request, path, pass); }, fs);
}
