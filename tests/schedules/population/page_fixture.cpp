/*
 * Builds person records in memory and keeps a scratch database on disk for the schedule tests. A
 * record from typed_person goes to add_page_persons, which gives it the next record number, writes
 * it to the person file and puts the number in a slot of the caller's header. That header changes
 * in memory only, so the test passes it on itself.
 */
#include "page_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "schedules/population/person_columns.h"
#include "store/database_file.h"
#include "store/person_file.h"

namespace {
const PopulationColumn& column_of(const PopulationSchedule& s, char letter) {
  for (const PopulationColumn& c : s.columns) {
    if (c.letter == letter) return c;
  }
  throw std::invalid_argument(std::string("no column ") + letter);
}
}  // namespace

PersonRecord typed_person(const PopulationSchedule& s, std::initializer_list<ColumnText> texts) {
  PersonRecord person{};
  for (const auto& [letter, text] : texts) {
    const PopulationColumn& c = column_of(s, letter);
    std::string stored(text);
    // The padded text stops one byte short of the field's end, so its last byte stays the zero
    // NUL. An age of "25" is copied as two characters with zeros after it.
    if (c.finish != ColumnFinish::age) stored.resize(static_cast<std::size_t>(c.width), ' ');
    std::ranges::copy(stored, column_field(person, c).begin());
  }
  return person;
}

void set_header_text(HeaderRecord& header, HeaderField field, std::string_view text) {
  const std::span<char> slot = header_field(header, field);
  std::ranges::fill(slot, '\0');
  std::ranges::copy(text, slot.begin());
}

std::string column_bytes(const PopulationSchedule& s, const PersonRecord& person, char letter) {
  // column_field gives a writable span, so it works on a copy and the caller's record stays const.
  PersonRecord copy = person;
  const std::span<char> field = column_field(copy, column_of(s, letter));
  return {field.begin(), field.end()};
}

TestDatabase::TestDatabase() {
  db_.header_file = open_database_file(header_file_path(dir_.path())).file;
  db_.person_file = open_database_file(person_file_path(dir_.path())).file;
  EXPECT_EQ(count_records_and_clear_scratch_header(db_), SizeCheck::accepted);
}

void TestDatabase::add_page_persons(HeaderRecord& header,
                                    const std::vector<PersonRecord>& persons) {
  std::size_t slot = entry_count(header);
  for (PersonRecord person : persons) {
    person.header_no = kPageNo;
    // The count is raised before the write, so the first person of a fresh database is record 1
    // and person_count is the last number used.
    EXPECT_FALSE(write_person(db_.person_file, ++db_.person_count, person));
    header.person_slots.at(slot++) = db_.person_count;
  }
}

std::vector<std::uint8_t> TestDatabase::person_file() const {
  return file_bytes(person_file_path(dir_.path()));
}

PersonRecord TestDatabase::person(std::uint32_t n) const {
  return read_person(db_.person_file, n).value_or(PersonRecord{});
}
