#pragma once

#include <cstdint>
#include <string>

#include "cli/finding.h"

// Where the checks of one database put what they find, in the names of its
// two files as the directory holds them.
struct CheckFindings {
  std::string header_file;
  std::string person_file;
  Findings list;

  void add(const std::string& file, std::uint64_t record, Finding::Severity severity,
           std::string text) {
    list.push_back(Finding{file, record, severity, std::move(text)});
  }
  void header_error(std::uint64_t n, std::string text) {
    add(header_file, n, Finding::Severity::error, std::move(text));
  }
  void header_warning(std::uint64_t n, std::string text) {
    add(header_file, n, Finding::Severity::warning, std::move(text));
  }
  void person_error(std::uint64_t n, std::string text) {
    add(person_file, n, Finding::Severity::error, std::move(text));
  }
  void person_warning(std::uint64_t n, std::string text) {
    add(person_file, n, Finding::Severity::warning, std::move(text));
  }
};

// A stored text as the check quotes it: in double quotes, as UTF-8.
std::string quoted(std::string_view cp437_text);
