#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "schedules/census_years.h"
#include "store/header_record.h"
#include "store/person_record.h"
#include "store/reading_view.h"
#include "store/record_file.h"
#include "store/record_reader.h"

struct YearColumns;

// A database opened for an export: both record files read-only, nothing
// ever written (not even the scratch header), the counts those of their
// whole records. While it is open both files are read through a memory
// mapping, so that threads may read its pages at once; it stays where it
// was opened.
struct ExportDatabase {
  ExportDatabase() = default;
  ExportDatabase(const ExportDatabase&) = delete;
  ExportDatabase& operator=(const ExportDatabase&) = delete;

  RecordFile header_file;
  RecordFile person_file;
  std::uint16_t header_count = 0;
  std::uint32_t person_count = 0;
  std::unique_ptr<ReadingView> header_view;
  std::unique_ptr<ReadingView> person_view;
};

// Opens the database in `directory`; false, with `error` saying why, when a
// file is missing or cannot be read, or (file_too_large) when the person
// file holds more records than slots can name. Headers past the 65,535
// that record numbers can name are not read.
bool open_export_database(const std::string& directory, ExportDatabase& db, std::error_code& error);

// The databases of one export, in the order given, which pages name by
// their place in it. Several databases each give their rows their name;
// one database's rows name none, as they always have.
class ExportDatabases {
 public:
  // One database alone, the usual export: not explicit, so that a
  // database is passed where its export's databases are asked for.
  ExportDatabases(const ExportDatabase& db) : databases_{&db} {}
  // Several, each with the name its rows carry.
  ExportDatabases(std::vector<const ExportDatabase*> databases, std::vector<std::string> names)
      : databases_(std::move(databases)), names_(std::move(names)) {}

  std::size_t size() const { return databases_.size(); }
  const ExportDatabase& operator[](std::size_t i) const { return *databases_[i]; }
  // The name the rows of database `i` carry, in code page 437 as every
  // field is; empty for a database alone.
  std::string_view name(std::size_t i) const {
    return names_.empty() ? std::string_view{} : std::string_view(names_[i]);
  }
  // Whether the rows name their databases.
  bool named() const { return !names_.empty(); }

 private:
  std::vector<const ExportDatabase*> databases_;
  std::vector<std::string> names_;
};

// One entry of a page: the person record its slot names.
struct CensusEntry {
  std::uint32_t record;
  std::size_t slot;  // 1-based, as the page's rows are counted
  const PersonBytes* bytes;
};

// One page as every export writes it: its header, its year's row of the
// table of census years and the year's columns, and its entries in slot
// order. Valid during the call that receives it.
struct CensusPage {
  std::uint16_t header_no;
  const HeaderRecord& header;
  const CensusYear& year;
  const YearColumns& columns;
  std::span<const CensusEntry> entries;
  std::uint16_t database = 0;           // its place among the export's databases
  std::string_view database_name = {};  // as ExportDatabases::name
};

// What a damaged database keeps out of an export.
struct CensusDamage {
  // Pages whose year names no census, which no year's columns can show.
  std::uint32_t pages_without_year = 0;
  // Slots naming a record past the end of the person file.
  std::uint32_t missing_entries = 0;

  void add(const CensusDamage& other) {
    pages_without_year += other.pages_without_year;
    missing_entries += other.missing_entries;
  }
};

// The damage of every database read, together and each by its place
// among the export's.
struct CensusPass : CensusDamage {
  std::vector<CensusDamage> of_database;

  void add(const CensusPass& other) {
    CensusDamage::add(other);
    if (of_database.size() < other.of_database.size()) of_database.resize(other.of_database.size());
    for (std::size_t d = 0; d < other.of_database.size(); ++d)
      of_database[d].add(other.of_database[d]);
  }
  void page_without_year(std::size_t database) {
    ++pages_without_year;
    of(database).pages_without_year++;
  }
  void missing_entry(std::size_t database) {
    ++missing_entries;
    of(database).missing_entries++;
  }
  // The damage of the database at `database`.
  CensusDamage damage_of(std::size_t database) const {
    return database < of_database.size() ? of_database[database] : CensusDamage{};
  }

 private:
  CensusDamage& of(std::size_t database) {
    if (of_database.size() <= database) of_database.resize(database + 1);
    return of_database[database];
  }
};

// A page in census order, before it is read.
struct CensusPageRef {
  std::uint16_t header_no;
  const CensusYear* year;
  std::uint16_t database = 0;  // its place among the export's databases
};

// The pages of the databases in census order (the order of the search's
// results), or only those of `only_year` when it is not 0; the pages of a
// year come one after another, by year, whatever the text of their year
// field, and within a year database by database in the order given. Pages
// of no census year are left out and counted in `pass`.
std::vector<CensusPageRef> census_order(const ExportDatabases& dbs, int only_year,
                                        CensusPass& pass);

using VisitPage = std::function<bool(const CensusPage&)>;

// Reads `pages` and calls `visit` for each in turn, until it answers false.
// Threads may visit pages of one database at once.
void visit_census_pages(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                        const VisitPage& visit, CensusPass& pass);

// Pages in census order lie all over both files: before page `page` of
// `run` (pages of `db` alone, read through `headers` and `persons`) is
// read, asks the processor for what the pages after it will need, so that
// a pass waits for memory for several pages at once rather than for each.
void prefetch_pages_ahead(const ExportDatabase& db, const RecordReader& headers,
                          const RecordReader& persons, std::span<const CensusPageRef> run,
                          std::size_t page);

// Reads only the headers of `pages` and calls `visit` for each in turn, a
// page without its entries, until it answers false: for a pass that needs
// only what the pages say of themselves. The slots that lie past the person
// file are counted in `pass` as visit_census_pages counts them.
void visit_census_headers(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                          const VisitPage& visit, CensusPass& pass);

// The slots (1-based) of each page's entries, as visit_census_pages gives
// them, read from the headers alone: for a pass that needs to know only
// where the entries stand.
using VisitSlots =
    std::function<void(const CensusPageRef& page, std::span<const std::size_t> slots)>;
void visit_census_slots(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                        const VisitSlots& visit);

// Both in one: every page of the databases (of `only_year`) in census order.
CensusPass for_each_census_page(const ExportDatabases& dbs, int only_year, const VisitPage& visit);
