#include "cli/run_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../store/scratch_directory.h"
#include "store/header_layout.h"
#include "store/person_layout.h"
#include "support/record_bytes.h"

namespace {
constexpr std::uint32_t kPersons = 200;

// Person record p holds its number, so that the test sees which was read.
std::string person(std::uint32_t p) {
  std::string bytes(kPersonRecordSize, '\0');
  const std::string number = std::to_string(p);
  bytes.replace(10, number.size(), number);
  return bytes;
}

std::uint32_t number_of(const std::uint8_t* record) {
  return static_cast<std::uint32_t>(
      std::stoul(std::string(reinterpret_cast<const char*>(record) + 10)));
}

using Slots = std::vector<std::uint32_t>;

std::string page(const Slots& slots, int n) {
  RawHeader h;
  h.field(header_field::kNotes, 10, "page " + std::to_string(n));
  int slot = 0;
  for (std::uint32_t p : slots) h.slot(slot++, p);
  return h.bytes;
}

class RunRecordsTest : public testing::Test {
 protected:
  // Pages 2 on, one for each list of slots.
  void write(const std::vector<Slots>& slots) {
    std::vector<std::string> headers{std::string(kHeaderRecordSize, '\0')};
    for (const Slots& s : slots) headers.push_back(page(s, static_cast<int>(headers.size()) + 1));
    std::vector<std::string> persons;
    for (std::uint32_t p = 1; p <= kPersons; ++p) persons.push_back(person(p));
    write_records("h", headers);
    write_records("p", persons);
    std::error_code error;
    header_file_ = RecordFile::open(dir_.file("h"), RecordFile::Mode::read_only, error);
    ASSERT_FALSE(error);
    person_file_ = RecordFile::open(dir_.file("p"), RecordFile::Mode::read_only, error);
    ASSERT_FALSE(error);
    slots_ = slots;
  }

  // Each page of the run as written, and each record its filled slots
  // name in the file as the one it names.
  void expect_run_read(RunRecords& records, std::uint64_t first, std::uint64_t last) {
    records.read(first, last);
    for (std::uint64_t n = first; n <= last; ++n) {
      SCOPED_TRACE("page " + std::to_string(n));
      const Slots& slots = slots_[n - 2];
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(records.header(n)), kHeaderRecordSize),
                page(slots, static_cast<int>(n)));
      for (std::uint32_t p : slots) {
        if (p == 0) break;
        if (p <= kPersons) {
          EXPECT_EQ(number_of(records.person(p)), p);
        }
      }
    }
  }

  void write_records(const std::string& name, const std::vector<std::string>& records) {
    const std::string bytes = concat(records);
    write_file(dir_.file(name), {bytes.begin(), bytes.end()});
  }

  ScratchDirectory dir_;
  RecordFile header_file_;
  RecordFile person_file_;
  std::vector<Slots> slots_;
};

// However the slots name records, each is read as it is in the file:
// consecutive runs, runs in any order, gaps small enough to read across and
// too large to, records named twice (also inside a longer run), the
// file's last record, one past its end, and slots after an empty one,
// which are not read.
TEST_F(RunRecordsTest, EverySlotsRecordIsTheOneItNames) {
  write({{1, 2, 3, 4},
         {90, 91, 7, 8},
         {5, 30, 6},
         {200, 199, 198},
         {100, 120, 140, 101},
         {2, 2, 3},
         {60, 61, 62, 63, 64, 61},
         {150, 201, 151},
         {160, 0, 170},
         {}});
  RunRecords records(header_file_, person_file_, kPersons);
  expect_run_read(records, 2, 11);
}

// A run after another is given its own pages and records, not what the
// one before left.
TEST_F(RunRecordsTest, ARunAfterAnotherReadsItsOwnRecords) {
  write({{1, 2, 3}, {150, 151}, {40}, {41, 42}, {}, {7}});
  RunRecords records(header_file_, person_file_, kPersons);
  expect_run_read(records, 2, 3);
  expect_run_read(records, 4, 5);
  expect_run_read(records, 6, 7);
  expect_run_read(records, 2, 7);
}
}  // namespace
