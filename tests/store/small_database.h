#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "scratch_directory.h"
#include "store/database_file.h"
#include "store/header_record.h"
#include "store/open_database.h"
#include "store/person_record.h"

// Small databases for the tests of deleting and merging, described by their
// pages, and read back as one line a page so that a test compares the whole
// database with a short literal.

// A page: its district tells it apart; `slots` are the person records it
// names, in slot order.
struct PageSpec {
  std::string district;
  std::vector<std::uint32_t> slots;
};

// Person record k is surnamed "P<k>", its details bytes filled with k; its
// header_no is that of the page that names it, 0 when none does.
inline PersonRecord numbered_person(std::uint32_t k, std::uint16_t header_no) {
  PersonRecord person{};
  person.header_no = header_no;
  std::snprintf(person.surname, sizeof person.surname, "P%u", static_cast<unsigned>(k));
  person.details.fill(static_cast<char>(k));
  return person;
}

inline void write_small_database(const std::string& directory, const std::vector<PageSpec>& pages,
                                 std::uint32_t persons) {
  std::vector<std::uint16_t> owner(persons + 1, 0);
  std::vector<std::uint8_t> headers(495, 0);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    HeaderRecord header{};
    std::strcpy(header.year, "1850");
    std::strcpy(header.district, pages[p].district.c_str());
    for (std::size_t s = 0; s < pages[p].slots.size(); ++s) {
      header.person_slots[s] = pages[p].slots[s];
      // A damaged page may name records the file does not hold.
      if (pages[p].slots[s] <= persons)
        owner[pages[p].slots[s]] = static_cast<std::uint16_t>(p + 2);
    }
    const HeaderBytes bytes = encode_header(header);
    headers.insert(headers.end(), bytes.begin(), bytes.end());
  }
  std::vector<std::uint8_t> people;
  for (std::uint32_t k = 1; k <= persons; ++k) {
    const PersonBytes bytes = encode_person(numbered_person(k, owner[k]));
    people.insert(people.end(), bytes.begin(), bytes.end());
  }
  write_file(header_file_path(directory), headers);
  write_file(person_file_path(directory), people);
}

// Opens the database of `directory` as the program does: the directory
// held, both files opened in it through `fs`, the sizes checked.
inline SizeCheck open_database_in(OpenDatabase& db, const std::string& directory,
                                  FileSystem& fs = real_file_system()) {
  db = OpenDatabase{};
  db.fs = &fs;
  std::error_code error;
  db.directory = DatabaseDirectory::open(directory, error);
  db.header_file = open_database_file(db.directory, kHeaderFileName, fs).file;
  db.person_file = open_database_file(db.directory, kPersonFileName, fs).file;
  return count_records_and_clear_scratch_header(db);
}

// Each page of the database as "<district>: <slot>=<surname>@<header_no> ...",
// a slot's number, the surname of the record it names and that record's
// header_no; record 1 first, as "(empty)" when it is the empty header. Then
// one line "persons: <count>". An entry whose details are not those its
// surname was written with is marked "!".
inline std::vector<std::string> describe_database(const std::string& directory) {
  const auto headers = file_bytes(resolve_database_path(header_file_path(directory)));
  const auto people = file_bytes(resolve_database_path(person_file_path(directory)));
  std::vector<std::string> lines;
  for (std::size_t at = 0; at + 495 <= headers.size(); at += 495) {
    HeaderBytes bytes;
    std::memcpy(bytes.data(), headers.data() + at, bytes.size());
    if (bytes == HeaderBytes{}) {
      lines.push_back("(empty)");
      continue;
    }
    const HeaderRecord header = decode_header(bytes);
    std::string line = std::string(header.district) + ":";
    for (std::size_t s = 0; s < entry_count(header); ++s) {
      const std::uint32_t n = header.person_slots[s];
      line += ' ';
      line += std::to_string(n);
      line += '=';
      if (n == 0 || n * 170 > people.size()) {
        line += "?";
        continue;
      }
      PersonBytes person_bytes;
      std::memcpy(person_bytes.data(), people.data() + (n - 1) * 170, person_bytes.size());
      const PersonRecord person = decode_person(person_bytes);
      const std::string surname = person.surname;
      const auto k = static_cast<std::uint32_t>(std::stoul(surname.substr(1)));
      const bool details_kept = person.details == numbered_person(k, 0).details;
      line += surname;
      line += "@";
      line += std::to_string(person.header_no);
      if (!details_kept) line += "!";
    }
    lines.push_back(line);
  }
  lines.push_back("persons: " + std::to_string(people.size() / 170));
  return lines;
}
