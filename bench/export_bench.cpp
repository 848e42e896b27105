// The exports of a database of 65,534 pages of 24 entries, each beside its
// baseline: the CSV and GEDCOM exports beside writing the same bytes, the
// SQLite export beside SQLite's own bulk insert of the same rows (one transaction,
// prepared statements, the same tables and indexes), the workbook beside
// the CSV of the same rows.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/census_pages.h"
#include "export/csv_export.h"
#include "export/gedcom_export.h"
#include "export/sqlite_export.h"
#include "export/xlsx_export.h"
#include "large_database.h"
#include "scratch_folder.h"

namespace {
namespace fs = std::filesystem;

struct Fixture {
  Fixture() {
    fs::create_directories(root / "DATA");
    fs::create_directories(root / "csv");
    make_large_database((root / "DATA").string());
    std::error_code error;
    open_export_database((root / "DATA").string(), db, error);
  }

  ScratchFolder root{"export_bench"};
  ExportDatabase db;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void export_csv_files() {
  std::ostringstream out, err;
  CensusPass pass;
  const int code = export_csv(
      fixture().db, {nullptr, (fixture().root / "csv").string(), "DATA", false}, out, err, pass);
  if (code != 0) throw std::runtime_error(err.str());
}

void BM_CsvExport(benchmark::State& state) {
  fixture();
  for (auto _ : state) export_csv_files();
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond);

// The bytes of the files in `folder`, held in memory, written in blocks of
// a megabyte; when `synced`, each file is forced to the disk before it is
// closed, as the export forces each finished file before putting it in
// place.
void write_same_bytes(benchmark::State& state, const fs::path& folder, bool synced) {
  std::size_t bytes = 0;
  std::vector<std::pair<fs::path, std::string>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files.emplace_back(fixture().root / "copy" / entry.path().filename(),
                       std::string(std::istreambuf_iterator<char>(in), {}));
  }
  fs::create_directories(fixture().root / "copy");
  for (auto _ : state) {
    for (const auto& [path, text] : files) {
      fs::remove(path);
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      for (std::size_t at = 0; at < text.size(); at += 1 << 20) {
        const std::size_t n = std::min<std::size_t>(1 << 20, text.size() - at);
        if (::write(fd, text.data() + at, n) != static_cast<ssize_t>(n))
          state.SkipWithError("write");
      }
      if (synced) ::fsync(fd);
      ::close(fd);
      bytes += text.size();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_CsvSameBytesWritten(benchmark::State& state) {
  export_csv_files();
  write_same_bytes(state, fixture().root / "csv", true);
}
BENCHMARK(BM_CsvSameBytesWritten)->Unit(benchmark::kMillisecond);

// The same without forcing: what the page cache alone costs.
void BM_CsvSameBytesWrittenUnsynced(benchmark::State& state) {
  export_csv_files();
  write_same_bytes(state, fixture().root / "csv", false);
}
BENCHMARK(BM_CsvSameBytesWrittenUnsynced)->Unit(benchmark::kMillisecond);

// The same rows as the CSV export's files, as one workbook.
void BM_XlsxExport(benchmark::State& state) {
  const fs::path path = fixture().root / "export.xlsx";
  for (auto _ : state) {
    std::ostringstream out, err;
    CensusPass pass;
    if (export_xlsx(fixture().db, {nullptr, path.string()}, out, err, pass) != 0) {
      state.SkipWithError(err.str().c_str());
    }
  }
}
BENCHMARK(BM_XlsxExport)->Unit(benchmark::kMillisecond);

// Every year into one GEDCOM 7.0 file, alone in its folder.
void export_gedcom_file() {
  fs::create_directories(fixture().root / "gedcom");
  std::ostringstream out, err;
  CensusPass pass;
  const int code = export_gedcom(
      fixture().db,
      {nullptr, (fixture().root / "gedcom" / "DATA.ged").string(), GedcomVersion::v70}, out, err,
      pass);
  if (code != 0) throw std::runtime_error(err.str());
}

void BM_GedcomExport(benchmark::State& state) {
  fixture();
  for (auto _ : state) export_gedcom_file();
}
BENCHMARK(BM_GedcomExport)->Unit(benchmark::kMillisecond);

void BM_GedcomSameBytesWritten(benchmark::State& state) {
  export_gedcom_file();
  write_same_bytes(state, fixture().root / "gedcom", true);
}
BENCHMARK(BM_GedcomSameBytesWritten)->Unit(benchmark::kMillisecond);

void export_sqlite_file(const fs::path& path) {
  std::ostringstream err;
  CensusPass pass;
  if (export_sqlite(fixture().db, {nullptr, path.string()}, err, err, pass) != 0) {
    throw std::runtime_error(err.str());
  }
}

void BM_SqliteExport(benchmark::State& state) {
  const fs::path path = fixture().root / "export.sqlite";
  export_sqlite_file(path);
  for (auto _ : state) {
    fs::remove(path);
    export_sqlite_file(path);
  }
}
BENCHMARK(BM_SqliteExport)->Unit(benchmark::kMillisecond);

void exec(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(db));
  }
}

// One table's rows, read from the export, as values to bind again.
struct Table {
  std::string name, create;
  int columns = 0;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::vector<bool>> integer;
};

std::vector<Table> read_tables(const fs::path& path, std::vector<std::string>& indexes) {
  sqlite3* db = nullptr;
  sqlite3_open(path.string().c_str(), &db);
  std::vector<Table> tables;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master ORDER BY rowid", -1, &s,
                     nullptr);
  while (sqlite3_step(s) == SQLITE_ROW) {
    const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    const char* sql = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
    if (type == "table")
      tables.push_back({reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), sql, 0, {}, {}});
    if (type == "index" && sql) indexes.push_back(sql);
  }
  sqlite3_finalize(s);
  for (Table& t : tables) {
    sqlite3_prepare_v2(db, ("SELECT * FROM " + t.name + " ORDER BY rowid").c_str(), -1, &s,
                       nullptr);
    t.columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
      std::vector<std::string> row;
      std::vector<bool> integer;
      for (int c = 0; c < t.columns; ++c) {
        const unsigned char* text = sqlite3_column_text(s, c);
        integer.push_back(sqlite3_column_type(s, c) == SQLITE_INTEGER);
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
      }
      t.rows.push_back(std::move(row));
      t.integer.push_back(std::move(integer));
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return tables;
}

// The same rows inserted by SQLite alone, with the export's settings.
void BM_SqliteSameRowsInserted(benchmark::State& state) {
  const fs::path source = fixture().root / "source.sqlite";
  fs::remove(source);
  export_sqlite_file(source);
  std::vector<std::string> indexes;
  const std::vector<Table> tables = read_tables(source, indexes);
  const fs::path path = fixture().root / "baseline.sqlite";
  for (auto _ : state) {
    fs::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.string().c_str(), &db);
    exec(db, "PRAGMA journal_mode = OFF");
    exec(db, "PRAGMA synchronous = OFF");
    exec(db, "PRAGMA locking_mode = EXCLUSIVE");
    exec(db, "PRAGMA cache_size = -65536");
    exec(db, "BEGIN");
    for (const Table& t : tables) {
      exec(db, t.create);
      std::string sql = "INSERT INTO " + t.name + " VALUES (?";
      for (int c = 1; c < t.columns; ++c) sql += ", ?";
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(db, (sql + ")").c_str(), -1, &s, nullptr);
      for (std::size_t r = 0; r < t.rows.size(); ++r) {
        for (int c = 0; c < t.columns; ++c) {
          const std::string& v = t.rows[r][static_cast<std::size_t>(c)];
          if (v.empty())
            sqlite3_bind_null(s, c + 1);
          else if (t.integer[r][static_cast<std::size_t>(c)])
            sqlite3_bind_int64(s, c + 1, std::stoll(v));
          else
            sqlite3_bind_text(s, c + 1, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        }
        sqlite3_step(s);
        sqlite3_reset(s);
      }
      sqlite3_finalize(s);
    }
    exec(db, "COMMIT");
    for (const std::string& index : indexes) exec(db, index);
    sqlite3_close(db);
    // The export forces its finished file to the disk before renaming it.
    const int fd = ::open(path.string().c_str(), O_RDONLY);
    ::fsync(fd);
    ::close(fd);
  }
}
BENCHMARK(BM_SqliteSameRowsInserted)->Unit(benchmark::kMillisecond);
}  // namespace
