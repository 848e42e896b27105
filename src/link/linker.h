#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "link/link_entry.h"

// A proposal that two entries of different census years are one person:
// `earlier` and `later` index the entries read, the score is from 0 to 1,
// and the reasons say what agreed.
struct LinkProposal {
  std::size_t earlier;
  std::size_t later;
  double score;
  std::string reasons;
};

struct LinkSettings {
  // The least score a proposal needs.
  double threshold = 0.85;
  // How far a proposal must score above the next best of either entry: a
  // link is proposed only where it is the one clear choice for both.
  double margin = 0.1;
};

// Proposes links between the entries of every two census years: names
// standardised (nicknames and abbreviations read, accents and case folded,
// surnames by Soundex and NYSIIS), the year of birth from the age and the
// census day, the birthplace standardised, sex and race; each pair scored,
// raised where members of both households link along with it (which finds
// a wife whose surname changed through her husband and children), and
// proposed only when it is the unique best for both entries within the
// margin. In the order of the earlier entries.
std::vector<LinkProposal> propose_links(const std::vector<LinkEntry>& entries,
                                        const LinkSettings& settings = {});

// The Jaro-Winkler similarity of two texts, from 0 to 1.
double jaro_winkler(std::string_view a, std::string_view b);
