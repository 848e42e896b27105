#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "link/link_entry.h"
#include "link/link_people.h"
#include "link/spelling.h"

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
  double threshold = 0.6;
  // How far a proposal must score above the next best of either entry: a
  // link is proposed only where it is the one clear choice for both.
  double margin = 0.05;
};

// Proposes links between the entries of every two census years: names
// standardised (nicknames and abbreviations read, accents and case folded,
// surnames by Soundex and NYSIIS and a letter misspelt, or two for a man
// found no other way), the year of birth
// from the age and the census day, the birthplace standardised, sex and
// race; each pair scored, raised where members of both households link
// along with it, and the households found again searched for the members
// whose surnames failed; proposed only when it is the unique best for both
// entries within the margin, or, among a few namesakes, when pairing them
// all that way is best by the margin. In the order of the earlier entries;
// the same for the same entries however many threads work on them.
std::vector<LinkProposal> propose_links(const std::vector<LinkEntry>& entries,
                                        const LinkSettings& settings = {});
std::vector<LinkProposal> propose_links(const LinkPeople& people,
                                        const LinkSettings& settings = {});
