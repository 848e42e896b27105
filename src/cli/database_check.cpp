#include "cli/database_check.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/check_findings.h"
#include "cli/entry_check.h"
#include "cli/field_terminators.h"
#include "cli/named_records.h"
#include "cli/parallel_parts.h"
#include "cli/report_order.h"
#include "cli/run_records.h"
#include "cli/state_codes.h"
#include "cli/stored_text.h"
#include "report/pieces_in_order.h"
#include "store/database_rewrite.h"
#include "store/header_layout.h"
#include "store/header_slots.h"
#include "store/little_endian.h"
#include "store/open_database.h"
#include "store/person_layout.h"
#include "store/read_only_database.h"
#include "store/record_reader.h"
#include "store/unfinished_database.h"
#include "store/working_directory.h"
#include "text/cp437.h"

namespace fs = std::filesystem;

std::string quoted(std::string_view cp437_text) {
  return '"' + cp437_to_utf8(cp437_text) + '"';
}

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
    found.add(name, whole + 1, Severity::error, "the file ends ", size % record_size,
              " bytes into this record: its size is not a whole number of ", record_size,
              "-byte records");
  }
  return whole;
}

bool is_number(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A census page or sheet is numbered, and a sheet's two sides are told apart
// by a letter after the number: 12, 12A, 12B.
bool is_page_number(std::string_view text) {
  const bool lettered = text.size() > 1 && ((text.back() >= 'A' && text.back() <= 'Z') ||
                                            (text.back() >= 'a' && text.back() <= 'z'));
  return is_number(lettered ? text.substr(0, text.size() - 1) : text);
}

// The census year as the program reads it, the one rule of header_year.
const CensusYear* census_year_of(const std::uint8_t* header) {
  return find_census_year(header_year(header));
}

// A slot's naming of a record: (header << 5) | slot, which orders them as
// the pages do. Of the slots that name one record, the one of the lowest
// header record (and slot) owns it, however the pages are shared out among
// threads.
constexpr std::uint32_t claim_of(std::uint16_t header, std::size_t slot) {
  return (static_cast<std::uint32_t>(header) << 5) | static_cast<std::uint32_t>(slot);
}
constexpr std::uint16_t claim_header(std::uint32_t claim) {
  return static_cast<std::uint16_t>(claim >> 5);
}
constexpr std::size_t claim_slot(std::uint32_t claim) {
  return claim & 31;
}

// "slot S of header record N", in pieces for a finding's text.
struct SlotOfHeader {
  std::size_t slot;
  std::uint16_t header;
};
SlotOfHeader slot_of_header(std::uint32_t claim) {
  return {claim_slot(claim) + 1, claim_header(claim)};
}

struct Claim {
  std::uint32_t person;
  std::uint32_t claim;
};

// The state both passes share: the files, the census year of each page and
// which person records are named.
struct CheckedFiles {
  const DatabaseFiles& files;
  std::uint64_t header_count;
  std::uint64_t person_count;
  std::vector<const CensusYear*> years;
  NamedRecords named;
};

// What each thread keeps from one run of pages to the next.
struct PageWorker {
  SurnameVerdicts verdicts;
  RunRecords records;

  explicit PageWorker(const CheckedFiles& shared)
      : records(shared.files.header_file, shared.files.person_file, shared.person_count) {}
};

// The checks of a person record that `owner` names; what its surname gave,
// for the checks of the page's entries.
SurnameVerdicts::Verdict check_named_person(const std::uint8_t* record, std::uint32_t p,
                                            std::uint32_t owner, const CensusYear* year,
                                            SurnameVerdicts& verdicts, CheckFindings& found) {
  const std::uint16_t header_no = get_u16(record + kPersonHeaderNo.offset);
  if (header_no != claim_header(owner)) {
    const SlotOfHeader named = slot_of_header(owner);
    found.person_error(p, "header_no is ", header_no, ", but slot ", named.slot,
                       " of header record ", named.header, " names it");
  }
  check_person_terminators(record, p, year, found);
  const SurnameVerdicts::Verdict verdict = verdicts.of(record);
  check_soundex_code(record, p, verdict, found);
  return verdict;
}

// The checks of a run of pages, on one thread.
class PageChecker {
 public:
  PageChecker(CheckedFiles& shared, PageWorker& worker, CheckFindings& found)
      : shared_(shared), verdicts_(worker.verdicts), records_(worker.records), found_(found) {}

  void check_pages(std::uint64_t first, std::uint64_t last) {
    records_.read(first, last);
    for (std::uint64_t n = first; n <= last; ++n) {
      check_page(records_.header(n), static_cast<std::uint16_t>(n));
    }
  }

 private:
  void check_page(const std::uint8_t* header, std::uint16_t n);
  void check_header_texts(const std::uint8_t* header, std::uint16_t n);
  // The entries of the page, read; the faults of its slots reported.
  std::size_t read_slots(const std::uint8_t* header, std::uint16_t n);

  CheckedFiles& shared_;
  SurnameVerdicts& verdicts_;
  RunRecords& records_;
  CheckFindings& found_;
  std::array<const std::uint8_t*, kPersonSlotCount> entries_{};
  std::array<SurnameVerdicts::Verdict, kPersonSlotCount> entry_verdicts_{};
};

void PageChecker::check_page(const std::uint8_t* header, std::uint16_t n) {
  const CensusYear* year = census_year_of(header);
  shared_.years[n] = year;
  const std::string_view year_text = stored_text(header, kHeaderYear);
  if (year == nullptr) {
    found_.header_error(n, "year ", quoted(year_text), " is none of the census years");
  } else if (year_text != std::to_string(year->year)) {
    // Read as its year by the program, but not as the forms write one.
    found_.header_warning(n, "year ", quoted(year_text), " is read as ", year->year);
  }
  check_header_texts(header, n);
  const std::size_t entries = read_slots(header, n);
  if (year == nullptr) return;
  visit_schedule(
      *year, [](const HouseholdSchedule&) {},
      [&](const PopulationSchedule& p) {
        if (entries == 0) {
          found_.header_warning(n, "a population page without entries");
        } else {
          check_population_entries(std::span(entries_).first(entries),
                                   std::span(entry_verdicts_).first(entries), n, p, found_);
        }
      });
}

void PageChecker::check_header_texts(const std::uint8_t* header, std::uint16_t n) {
  check_header_terminators(header, n, found_);
  const std::string_view state = stored_text(header, kHeaderState);
  if (state.empty()) {
    found_.header_warning(n, "the page has no state");
  } else if (!is_census_state_code(state)) {
    found_.header_warning(n, "state ", quoted(state),
                          " is not the code of a state, the District of Columbia or a "
                          "territory");
  }
  const std::string_view page_no = stored_text(header, kHeaderPrintedPageNo);
  if (!is_page_number(page_no)) {
    found_.header_warning(n, "page number ", quoted(page_no), " is not a number");
  }
  const std::string_view family_no = stored_text(header, kHeaderFamilyNo);
  if (!is_number(family_no)) {
    found_.header_warning(n, "family number ", quoted(family_no), " is not a number");
  }
}

std::size_t PageChecker::read_slots(const std::uint8_t* header, std::uint16_t n) {
  const std::size_t count = slot_count(header);
  const std::size_t shown = page_entry_count(shared_.years[n], count);
  const auto slot = [header](std::size_t i) { return slot_at(header, i); };
  for (std::size_t i = 0; i < count;) {
    const std::size_t run = stored_run(slot, i, count, shared_.person_count);
    if (run != 0) shared_.named.name(slot_at(header, i), run);
    i += std::max<std::size_t>(run, 1);
  }
  std::size_t entries = 0;
  for (std::size_t slot = 0; slot < count; ++slot) {
    const std::uint32_t p = slot_at(header, slot);
    if (slot >= shown) {
      found_.header_error(n, "slot ", slot + 1, " names person record ", p,
                          " on a household page, which holds only the household of slot 1");
    }
    if (p > shared_.person_count) {
      found_.header_error(n, "slot ", slot + 1, " names person record ", p,
                          ", past the end of the person file (", shared_.person_count, " records)");
      continue;
    }
    entries_[entries] = records_.person(p);
    // What is found of a record named twice is found again against its
    // owner once every page has been read.
    entry_verdicts_[entries] = check_named_person(entries_[entries], p, claim_of(n, slot),
                                                  shared_.years[n], verdicts_, found_);
    ++entries;
  }
  for (std::size_t slot = count + 1; slot < kPersonSlotCount; ++slot) {
    if (slot_at(header, slot) == 0) continue;
    found_.header_error(n, "slot ", slot + 1, " names person record ", slot_at(header, slot),
                        " after the empty slot ", count + 1, ": the page never shows it");
  }
  return entries;
}

// The records no page names, once every page has been read.
void check_unnamed_persons(const CheckedFiles& shared, CheckFindings& found) {
  RecordReader persons(shared.files.person_file, kPersonRecordSize);
  for (std::uint64_t p = shared.named.next_unnamed(1); p <= shared.person_count;
       p = shared.named.next_unnamed(p + 1)) {
    found.person_warning(p,
                         "no page names this record: it is dropped at the next delete, merge "
                         "or split");
    check_person_terminators(persons.record(p), p, nullptr, found);
  }
}

// Every slot's claim on a record named twice, in order of record and claim:
// read again from the header file, as a database seldom has any.
std::vector<Claim> claims_of_records_named_twice(const CheckedFiles& shared) {
  std::vector<Claim> claims;
  RecordReader headers(shared.files.header_file, kHeaderRecordSize);
  for (std::uint64_t n = 2; n <= shared.header_count; ++n) {
    const std::uint8_t* header = headers.record(n);
    const std::size_t count = slot_count(header);
    for (std::size_t slot = 0; slot < count; ++slot) {
      const std::uint32_t p = slot_at(header, slot);
      if (p > shared.person_count || !shared.named.named_twice(p)) continue;
      claims.push_back({p, claim_of(static_cast<std::uint16_t>(n), slot)});
    }
  }
  std::sort(claims.begin(), claims.end(), [](const Claim& a, const Claim& b) {
    return a.person != b.person ? a.person < b.person : a.claim < b.claim;
  });
  return claims;
}

// The records named more than once: what was found of them while their
// pages were read is found again against the slot that owns them, then
// each other slot is reported.
void check_named_twice(const CheckedFiles& shared, CheckFindings& found) {
  if (!shared.named.any_named_twice()) return;
  const std::vector<Claim> claims = claims_of_records_named_twice(shared);
  found.persons.erase_if([&](const Finding& f) { return shared.named.named_twice(f.record); });
  RecordReader persons(shared.files.person_file, kPersonRecordSize);
  SurnameVerdicts verdicts;
  for (std::size_t k = 0; k < claims.size();) {
    const std::uint32_t p = claims[k].person, owner = claims[k].claim;
    check_named_person(persons.record(p), p, owner, shared.years[claim_header(owner)], verdicts,
                       found);
    for (++k; k < claims.size() && claims[k].person == p; ++k) {
      const SlotOfHeader first = slot_of_header(owner), other = slot_of_header(claims[k].claim);
      found.person_error(p, "named by slot ", first.slot, " of header record ", first.header,
                         " and by slot ", other.slot, " of header record ", other.header);
    }
  }
}

void check_scratch_header(const RecordFile& header_file, CheckFindings& found) {
  RecordReader headers(header_file, kHeaderRecordSize);
  const std::uint8_t* first = headers.record(1);
  if (std::any_of(first, first + kHeaderRecordSize, [](std::uint8_t b) { return b != 0; })) {
    found.header_warning(1,
                         "header record 1 is not all zeros: the program rewrites it when it "
                         "opens the database");
  }
}

// Pages are checked in runs of this many, handed to the threads in turn: the
// pages of a household year, each naming many records, can cost many times
// those of another.
constexpr std::uint64_t kRunPages = 128;

void check_pages(CheckedFiles& shared, ReportOrder& order, const CheckFindings& names) {
  const std::size_t runs = run_count(2, shared.header_count, kRunPages);
  RunFindings found(runs, names);
  const std::size_t workers = report_workers();
  std::vector<PageWorker> page_workers;
  for (std::size_t worker = 0; worker < workers; ++worker) page_workers.emplace_back(shared);
  for_each_run(
      2, shared.header_count, kRunPages, workers,
      [&](std::size_t worker, std::size_t run, std::uint64_t first, std::uint64_t last) {
        PageChecker(shared, page_workers[worker], found.start(run)).check_pages(first, last);
      },
      [&](std::size_t run) { found.pass_on(run, order); });
  check_unnamed_persons(shared, order.persons());
  check_named_twice(shared, order.persons());
}

// `found` holds what was found before the records were read.
void check_records(const DatabaseFiles& files, CheckFindings& found, const FindingSink& sink) {
  ReportOrder order(sink, found);
  order.pass_on(found);
  // What is found of the files' ends comes after their records.
  CheckFindings ends(found.header_file, found.person_file);
  std::uint64_t header_count =
      whole_records(files.header_file, kHeaderRecordSize, ends.header_file, ends);
  if (header_count > kMaxHeaderCount) {
    ends.header_error(kMaxHeaderCount + 1,
                      "more than 65535 header records: no page from here on can be numbered");
    header_count = kMaxHeaderCount;
  }
  const std::uint64_t person_count =
      whole_records(files.person_file, kPersonRecordSize, ends.person_file, ends);
  ends.list.sort_by_record();
  // Slots hold 32-bit record numbers; the check would need memory in
  // proportion to a file no slot can wholly name.
  if (person_count > kMaxPersonCount) {
    ends.person_error(kMaxPersonCount + 1,
                      "more than 4294967295 person records: no slot can name one from here on, "
                      "and no page is checked");
  } else {
    CheckedFiles shared{files, header_count, person_count,
                        std::vector<const CensusYear*>(header_count + 1),
                        NamedRecords(person_count)};
    CheckFindings first(found.header_file, found.person_file);
    if (header_count > 0) check_scratch_header(files.header_file, first);
    order.pass_on(first);
    check_pages(shared, order, found);
  }
  order.pass_on(ends);
  order.finish();
}

// A folder that a merge or split cut short left behind holds no database,
// only its unfinished new files.
std::optional<Findings> unfinished_database(const std::string& directory) {
  std::error_code error;
  const DatabaseDirectory folder = DatabaseDirectory::open(directory, error);
  if (!folder.is_open() || !holds_only_unfinished_database(folder)) return std::nullopt;
  Findings findings;
  for (const char* name : {kNewHeaderFileName, kNewPersonFileName}) {
    if (!folder.has_entry(name)) continue;
    findings.add(name, 0, Severity::error,
                 "the unfinished new database of a merge or split that was cut short: "
                 "the program removes this folder at its next start");
  }
  return findings;
}

}  // namespace

bool check_database(const std::string& directory, const FindingSink& sink, std::string& failure) {
  if (std::optional<Findings> unfinished = unfinished_database(directory)) {
    for (const Finding& finding : *unfinished) sink(finding);
    return true;
  }
  std::optional<DatabaseFiles> files = open_database_files(directory, failure);
  if (!files) return false;
  CheckFindings found(files->header_name, files->person_name);
  find_interrupted_change(directory, found);
  check_records(*files, found, sink);
  return true;
}

DatabaseCheck check_database(const std::string& directory) {
  DatabaseCheck check;
  check.opened = check_database(
      directory,
      [&](const Finding& f) { check.findings.add(f.file, f.record, f.severity, f.text); },
      check.failure);
  return check;
}
