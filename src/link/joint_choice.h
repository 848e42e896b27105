#pragma once

#include <cstddef>
#include <vector>

#include "link/year_pair.h"

// The links among a few entries that no one pair settles, settled by all
// of them at once: two men of one name in each census, neither the clear
// choice of either, are told apart when one way of pairing all four
// explains them much better than any other. Of the `left` candidates
// (each scoring at least `least`), each group of entries that only their
// own candidates join, and that is small enough to weigh every way of
// pairing it, is paired the way whose links score most above `least`; a
// link of that pairing is kept only where the pairing beats the best one
// without it by `margin`. For a lone pair and its one rival this is the
// margin between the two.
std::vector<Candidate> joint_choice(std::size_t entries, const std::vector<Candidate>& left,
                                    double least, double margin);
