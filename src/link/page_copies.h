#pragma once

#include <cstddef>
#include <vector>

#include "link/link_people.h"

// A page read twice, from a database merged from others read beside it,
// would give each of its people a twin that no proposal could choose
// between: the first database's copy stands for the others. A copy is the
// same citation with the same names in the same order, so that two pages
// that only lack a page number are both kept.
//
// Leaves out the people of every later copy; answers, for each person
// kept, where it stood before.
std::vector<std::size_t> drop_copied_pages(LinkPeople& people);
