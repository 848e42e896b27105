#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "export/census_pages.h"

// A page's entries as the rows of the table in its note, "slot | surname |
// given_names | value | ...", one for each of the year's columns: every
// field read and turned into GEDCOM text once, for the row and for the
// entry's individual and event, which take their values from it.
class GedcomTable {
 public:
  // Room for the longest rows of any year, made once.
  GedcomTable();

  void fill(const CensusPage& page);

  // By the entry's place among the page's entries.
  std::string_view row(std::size_t entry) const {
    const std::uint32_t* bounds = bounds_.data() + entry * stride();
    return {text_.get() + bounds[0], bounds[stride() - 1] - bounds[0]};
  }
  std::string_view surname(std::size_t entry) const { return cell(entry, 0); }
  std::string_view given_names(std::size_t entry) const { return cell(entry, 1); }
  // By the column's place among the year's columns.
  std::string_view value(std::size_t entry, std::size_t column) const {
    return cell(entry, column + 2);
  }

 private:
  // Of each entry's bounds.
  std::size_t stride() const { return 1 + 2 * cells_; }
  std::string_view cell(std::size_t entry, std::size_t cell) const {
    const std::uint32_t* bounds = bounds_.data() + entry * stride() + 1 + 2 * cell;
    return {text_.get() + bounds[0], bounds[1] - bounds[0]};
  }

  std::unique_ptr<char[]> text_;
  std::size_t cells_ = 0;  // of a row: the names, then the columns
  // For each entry where its row begins, then where each cell begins and
  // ends.
  std::vector<std::uint32_t> bounds_;
};
