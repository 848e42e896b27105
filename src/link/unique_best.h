#pragma once

#include <cstddef>
#include <vector>

#include "link/linker.h"
#include "link/year_pair.h"

// Of the candidates of one pair of years, those that are the clear best
// for both of their entries; then, among the entries left, those that have
// become so now that the ones linked are no longer in the way; and where
// none has, those the pairing of a few namesakes together settles; until
// none is left to settle. `entries` is the number of entries read.
std::vector<Candidate> unique_best(std::size_t entries, std::vector<Candidate> found,
                                   const LinkSettings& settings);
