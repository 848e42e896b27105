#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "compare/difference.h"
#include "schedules/census_years.h"

// The fields the summary counts, one place for each field name whatever
// year has it ("county" in every year, "e_age" where a year has it): the
// header fields of every year's form, then each year's entry fields, in
// the order of the table of census years. Made once; read by every worker.
class FieldTally {
 public:
  FieldTally();

  // The places of the year's header fields that its form has, and of its
  // entry fields, in the order they are compared.
  const std::vector<std::size_t>& header_places(const CensusYear& year) const;
  const std::vector<std::size_t>& entry_places(const CensusYear& year) const;

  // A summary whose fields are every field, none compared yet.
  CompareSummary empty_summary() const;

 private:
  std::size_t place_of(const std::string& name);

  std::vector<std::string> names_;
  std::vector<std::vector<std::size_t>> header_places_, entry_places_;  // by year
};

const FieldTally& field_tally();

// Adds what `part` counted to `total`; both have the same fields.
void add_counts(CompareSummary& total, const CompareSummary& part);
