#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "cli/finding.h"

// Where the checks of one database put what they find, in the names of its
// two files as the directory holds them. A finding's text is given in
// pieces, texts and numbers, put together where it is stored. The person
// file's findings are kept apart: they are reported after all others.
struct CheckFindings {
  CheckFindings(std::string header, std::string person)
      : header_file(std::move(header)),
        person_file(std::move(person)),
        header_index(list.file_index(header_file)),
        person_index(persons.file_index(person_file)) {}

  std::string header_file;
  std::string person_file;
  Findings list;     // of the header file, and of files a change left
  Findings persons;  // of the person file
  // The two files as their lists know them, so that a finding of either
  // needs no look-up of its name.
  std::uint8_t header_index;
  std::uint8_t person_index;

  template <typename... Pieces>
  void add(std::string_view file, std::uint64_t record, Finding::Severity severity,
           const Pieces&... pieces) {
    Findings& to = file == person_file ? persons : list;
    to.add(to.file_index(file), record, severity, pieces...);
  }
  template <typename... Pieces>
  void header_error(std::uint64_t n, const Pieces&... pieces) {
    list.add(header_index, n, Finding::Severity::error, pieces...);
  }
  template <typename... Pieces>
  void header_warning(std::uint64_t n, const Pieces&... pieces) {
    list.add(header_index, n, Finding::Severity::warning, pieces...);
  }
  template <typename... Pieces>
  void person_error(std::uint64_t n, const Pieces&... pieces) {
    persons.add(person_index, n, Finding::Severity::error, pieces...);
  }
  template <typename... Pieces>
  void person_warning(std::uint64_t n, const Pieces&... pieces) {
    persons.add(person_index, n, Finding::Severity::warning, pieces...);
  }
};

// A stored text as the check quotes it: in double quotes, as UTF-8.
std::string quoted(std::string_view cp437_text);
