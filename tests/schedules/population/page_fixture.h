#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "schedules/population/population_schedule.h"
#include "scratch_directory.h"
#include "store/header_field.h"
#include "store/header_record.h"
#include "store/open_database.h"
#include "store/person_record.h"

// A column's text by its letter.
using ColumnText = std::pair<char, std::string_view>;

// A person as the finished entry form stores one: every text given is
// padded with spaces to its column's width, except the age, which is kept
// as given (right-trimmed); columns not given stay zero.
PersonRecord typed_person(const PopulationSchedule& s, std::initializer_list<ColumnText> texts);

// The text and a NUL at the start of the header field.
void set_header_text(HeaderRecord& header, HeaderField field, std::string_view text);

// The column's bytes in the record: width + 1 of them.
std::string column_bytes(const PopulationSchedule& s, const PersonRecord& person, char letter);

// A database in a fresh directory, opened and checked as the browser does;
// header record 2 is the page under test.
class TestDatabase {
 public:
  static constexpr std::uint16_t kPageNo = 2;

  TestDatabase();

  OpenDatabase& db() { return db_; }
  // Appends the persons to the person file and names them in the header's
  // slots, from slot 0 on.
  void add_page_persons(HeaderRecord& header, const std::vector<PersonRecord>& persons);
  std::vector<std::uint8_t> person_file() const;
  PersonRecord person(std::uint32_t n) const;

 private:
  ScratchDirectory dir_;
  OpenDatabase db_;
};
