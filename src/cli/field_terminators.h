#pragma once

#include <cstdint>

#include "cli/check_findings.h"
#include "schedules/census_years.h"

// Text fields are their width + 1 bytes, the last a NUL; a field whose bytes
// hold no NUL is read only up to its end, but another program may read on.

// Warns of each text field of a header record without a NUL.
void check_header_terminators(const std::uint8_t* header, std::uint64_t n, CheckFindings& found);

// Warns of each text field of a person record without a NUL: the fields
// common to every year, and those of `year` when it is known.
void check_person_terminators(const std::uint8_t* person, std::uint64_t n, const CensusYear* year,
                              CheckFindings& found);
