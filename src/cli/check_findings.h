#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/finding.h"

// Where the checks of one database put what they find, in the names of its
// two files as the directory holds them. A finding's text is given in
// pieces, texts and numbers, put together where it is stored. The person
// file's findings are kept apart: they are reported after all others.
struct CheckFindings {
  std::string header_file;
  std::string person_file;
  Findings list;     // of the header file, and of files a change left
  Findings persons;  // of the person file

  template <typename... Pieces>
  void add(std::string_view file, std::uint64_t record, Finding::Severity severity,
           const Pieces&... pieces) {
    (file == person_file ? persons : list).add(file, record, severity, pieces...);
  }
  template <typename... Pieces>
  void header_error(std::uint64_t n, const Pieces&... pieces) {
    list.add(header_file, n, Finding::Severity::error, pieces...);
  }
  template <typename... Pieces>
  void header_warning(std::uint64_t n, const Pieces&... pieces) {
    list.add(header_file, n, Finding::Severity::warning, pieces...);
  }
  template <typename... Pieces>
  void person_error(std::uint64_t n, const Pieces&... pieces) {
    persons.add(person_file, n, Finding::Severity::error, pieces...);
  }
  template <typename... Pieces>
  void person_warning(std::uint64_t n, const Pieces&... pieces) {
    persons.add(person_file, n, Finding::Severity::warning, pieces...);
  }
};

// A stored text as the check quotes it: in double quotes, as UTF-8.
std::string quoted(std::string_view cp437_text);
