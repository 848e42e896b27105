#pragma once

#include <vector>

#include "../compare/transcription.h"

// Pages of the MUELLER family of Adams, IL, the way the link tests follow
// one family through the censuses.
struct Mueller {
  const char* given;
  const char* age;
  const char* sex;
};

// A page of `year` numbered `page` holding the family, each born in NY.
TranscribedPage mueller_page(int year, const char* page, const std::vector<Mueller>& family);

// The family in 1860 (John, page 3), 1870 (John, Mary and Otto, page 12)
// and 1880 (the same, page 4).
TranscribedPage mueller_1860();
TranscribedPage mueller_1870();
TranscribedPage mueller_1880();
