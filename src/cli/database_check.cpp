#include "cli/database_check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/check_findings.h"
#include "cli/entry_check.h"
#include "cli/field_terminators.h"
#include "cli/read_only_database.h"
#include "console/cp437.h"
#include "search/header_slots.h"
#include "store/database_rewrite.h"
#include "store/header_layout.h"
#include "store/little_endian.h"
#include "store/open_database.h"
#include "store/person_layout.h"
#include "store/reading_view.h"
#include "store/record_reader.h"
#include "store/working_directory.h"

namespace fs = std::filesystem;

std::string quoted(std::string_view cp437_text) { return '"' + cp437_to_utf8(cp437_text) + '"'; }

namespace {
using Severity = Finding::Severity;

void find_interrupted_change(const std::string& directory, CheckFindings& found) {
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    for (const char* left : {kNewHeaderFileName, kNewPersonFileName, kNewFilesReadyName}) {
      if (equal_ignoring_case(name, left)) {
        found.add(name, 0, Severity::warning, "open the database to finish the interrupted change");
      }
    }
  }
}

// The number of whole records; an error at the record the file ends in.
std::uint64_t whole_records(const RecordFile& file, std::size_t record_size,
                            const std::string& name, CheckFindings& found) {
  const std::uint64_t size = file.size();
  const std::uint64_t whole = size / record_size;
  if (size % record_size != 0) {
    found.add(name, whole + 1, Severity::error,
              "the file ends " + std::to_string(size % record_size) +
                  " bytes into this record: its size is not a whole number of " +
                  std::to_string(record_size) + "-byte records");
  }
  return whole;
}

std::string_view stored_text(const std::uint8_t* record, FieldPlace place) {
  const char* start = reinterpret_cast<const char*>(record) + place.offset;
  const void* nul = std::memchr(start, 0, place.size);
  std::string_view text(start, nul ? static_cast<const char*>(nul) - start : place.size);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool is_number(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

const CensusYear* census_year_of(const std::uint8_t* header) {
  const std::string_view text = stored_text(header, kHeaderYear);
  if (text.empty() || !is_number(text)) return nullptr;
  return find_census_year(std::stoi(std::string(text)));
}

// Who names each person record: the first slot that does, and any other.
class SlotOwners {
 public:
  explicit SlotOwners(std::uint64_t persons) : owner_(persons + 1, 0) {}

  // Answers false when another slot named the record first.
  bool claim(std::uint32_t person, std::uint16_t header, std::size_t slot);
  std::uint16_t header_of(std::uint32_t person) const { return owner_[person] >> 5; }
  std::size_t slot_of(std::uint32_t person) const { return owner_[person] & 31; }
  bool named(std::uint32_t person) const { return owner_[person] != 0; }

 private:
  // The header record number and the slot, (header << 5) | slot; 0 for none,
  // since header 1 names no record.
  std::vector<std::uint32_t> owner_;
};

bool SlotOwners::claim(std::uint32_t person, std::uint16_t header, std::size_t slot) {
  if (owner_[person] != 0) return false;
  owner_[person] = (static_cast<std::uint32_t>(header) << 5) | static_cast<std::uint32_t>(slot);
  return true;
}

std::string slot_of_header(std::size_t slot, std::uint64_t header) {
  return "slot " + std::to_string(slot + 1) + " of header record " + std::to_string(header);
}

class DatabaseChecker {
 public:
  DatabaseChecker(const DatabaseFiles& files, CheckFindings& found)
      : files_(files), found_(found) {}

  void run();

 private:
  void check_scratch_header(RecordReader& headers);
  void check_page(const std::uint8_t* header, std::uint16_t n);
  void check_header_texts(const std::uint8_t* header, std::uint16_t n);
  // The entries of the page, read; the faults of its slots reported.
  std::size_t read_slots(const std::uint8_t* header, std::uint16_t n, const CensusYear* year);
  void check_named_person(std::uint32_t p, const std::uint8_t* record, std::uint16_t n,
                          std::size_t slot, const CensusYear* year);
  void check_unnamed_persons();
  const std::uint8_t* person(std::uint32_t p, std::size_t slot);

  const DatabaseFiles& files_;
  CheckFindings& found_;
  std::uint64_t header_count_ = 0;
  std::uint64_t person_count_ = 0;
  SlotOwners owners_{0};
  std::array<const std::uint8_t*, kPersonSlotCount> entries_{};
  // Where a person record is read when the file is not mapped.
  std::array<std::array<std::uint8_t, kPersonRecordSize>, kPersonSlotCount> copies_{};
};

const std::uint8_t* DatabaseChecker::person(std::uint32_t p, std::size_t slot) {
  const std::uint64_t offset = (std::uint64_t{p} - 1) * kPersonRecordSize;
  const auto mapped = files_.person_file.mapped(offset, kPersonRecordSize);
  if (!mapped.empty()) return mapped.data();
  files_.person_file.read_at(offset, copies_[slot]);
  return copies_[slot].data();
}

void DatabaseChecker::run() {
  header_count_ = whole_records(files_.header_file, kHeaderRecordSize, found_.header_file, found_);
  if (header_count_ > kMaxHeaderCount) {
    found_.header_error(kMaxHeaderCount + 1,
                        "more than 65535 header records: no page from here on can be numbered");
    header_count_ = kMaxHeaderCount;
  }
  person_count_ = whole_records(files_.person_file, kPersonRecordSize, found_.person_file, found_);
  owners_ = SlotOwners(person_count_);
  const ReadingView header_view(files_.header_file);
  const ReadingView person_view(files_.person_file);
  RecordReader headers(files_.header_file, kHeaderRecordSize);
  check_scratch_header(headers);
  for (std::uint64_t n = 2; n <= header_count_; ++n) {
    check_page(headers.record(n), static_cast<std::uint16_t>(n));
  }
  check_unnamed_persons();
}

void DatabaseChecker::check_scratch_header(RecordReader& headers) {
  if (header_count_ == 0) return;
  const std::uint8_t* first = headers.record(1);
  if (std::any_of(first, first + kHeaderRecordSize, [](std::uint8_t b) { return b != 0; })) {
    found_.header_warning(1, "header record 1 is not all zeros: the program rewrites it when it "
                             "opens the database");
  }
}

void DatabaseChecker::check_page(const std::uint8_t* header, std::uint16_t n) {
  const CensusYear* year = census_year_of(header);
  if (year == nullptr) {
    found_.header_error(n, "year " + quoted(stored_text(header, kHeaderYear)) +
                               " is none of the census years");
  }
  check_header_texts(header, n);
  const std::size_t entries = read_slots(header, n, year);
  if (year == nullptr || year->population == nullptr) return;
  if (entries == 0) {
    found_.header_warning(n, "a population page without entries");
  } else {
    check_population_entries(std::span(entries_).first(entries), n, *year->population, found_);
  }
}

void DatabaseChecker::check_header_texts(const std::uint8_t* header, std::uint16_t n) {
  check_header_terminators(header, n, found_);
  if (stored_text(header, kHeaderState).empty()) found_.header_warning(n, "the page has no state");
  const std::string_view page_no = stored_text(header, kHeaderPrintedPageNo);
  if (!is_number(page_no)) found_.header_warning(n, "page number " + quoted(page_no) + " is not a number");
  const std::string_view family_no = stored_text(header, kHeaderFamilyNo);
  if (!is_number(family_no)) {
    found_.header_warning(n, "family number " + quoted(family_no) + " is not a number");
  }
}

std::size_t DatabaseChecker::read_slots(const std::uint8_t* header, std::uint16_t n,
                                        const CensusYear* year) {
  const std::size_t count = slot_count(header);
  std::size_t entries = 0;
  for (std::size_t slot = 0; slot < count; ++slot) {
    const std::uint32_t p = slot_at(header, slot);
    if (p > person_count_) {
      found_.header_error(n, "slot " + std::to_string(slot + 1) + " names person record " +
                                 std::to_string(p) + ", past the end of the person file (" +
                                 std::to_string(person_count_) + " records)");
      continue;
    }
    entries_[entries] = person(p, entries);
    check_named_person(p, entries_[entries], n, slot, year);
    ++entries;
  }
  for (std::size_t slot = count + 1; slot < kPersonSlotCount; ++slot) {
    if (slot_at(header, slot) == 0) continue;
    found_.header_error(n, "slot " + std::to_string(slot + 1) + " names person record " +
                               std::to_string(slot_at(header, slot)) + " after the empty slot " +
                               std::to_string(count + 1) + ": the page never shows it");
  }
  return entries;
}

void DatabaseChecker::check_named_person(std::uint32_t p, const std::uint8_t* record,
                                         std::uint16_t n, std::size_t slot,
                                         const CensusYear* year) {
  if (!owners_.claim(p, n, slot)) {
    found_.person_error(p, "named by " + slot_of_header(owners_.slot_of(p), owners_.header_of(p)) +
                               " and by " + slot_of_header(slot, n));
    return;
  }
  const std::uint16_t header_no = get_u16(record + kPersonHeaderNo.offset);
  if (header_no != n) {
    found_.person_error(p, "header_no is " + std::to_string(header_no) + ", but " +
                               slot_of_header(slot, n) + " names it");
  }
  check_person_terminators(record, p, year, found_);
}

void DatabaseChecker::check_unnamed_persons() {
  for (std::uint32_t p = 1; p <= person_count_; ++p) {
    if (owners_.named(p)) continue;
    found_.person_warning(p, "no page names this record: it is dropped at the next delete, "
                             "merge or split");
    check_person_terminators(person(p, 0), p, nullptr, found_);
  }
}

int file_rank(const Finding& finding, const CheckFindings& found) {
  if (finding.file == found.header_file) return 1;
  if (finding.file == found.person_file) return 2;
  return 0;
}
}  // namespace

DatabaseCheck check_database(const std::string& directory) {
  DatabaseCheck check;
  std::optional<DatabaseFiles> files = open_database_files(directory, check.failure);
  if (!files) return check;
  check.opened = true;
  CheckFindings found{files->header_name, files->person_name, {}};
  find_interrupted_change(directory, found);
  DatabaseChecker(*files, found).run();
  std::stable_sort(found.list.begin(), found.list.end(), [&](const Finding& a, const Finding& b) {
    const int rank_a = file_rank(a, found), rank_b = file_rank(b, found);
    return rank_a != rank_b ? rank_a < rank_b : a.record < b.record;
  });
  check.findings = std::move(found.list);
  return check;
}
