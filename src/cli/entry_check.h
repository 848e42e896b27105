#pragma once

#include <cstdint>
#include <span>

#include "cli/check_findings.h"
#include "cli/surname_verdicts.h"
#include "schedules/population/population_schedule.h"

// The checks transcribers ask for on the entries of one population page,
// each warning naming the page and the slot: an age that is neither a
// number nor a fraction like 3/12, a sex other than M or F, a relationship
// that contradicts the sex, a surname that is a ditto mark, and the same
// surname, given names and age twice. `entries` are the person records of
// the page's slots in order, `verdicts` what their surnames gave; `s` is the
// schedule of a year of the census year table.
void check_population_entries(std::span<const std::uint8_t* const> entries,
                              std::span<const SurnameVerdicts::Verdict> verdicts,
                              std::uint64_t page, const PopulationSchedule& s,
                              CheckFindings& found);

// Warns about person record `p` when the Soundex code stored beside its
// surname is not the one its surname has (a code made before accents were
// folded, MÜ46 for MÜLLER, or one damaged): a Soundex search compares the
// stored code. `verdict` is what the record's surname gave.
void check_soundex_code(const std::uint8_t* person, std::uint64_t p,
                        SurnameVerdicts::Verdict verdict, CheckFindings& found);
