#pragma once

#include <cstdint>
#include <vector>

#include "link/link_people.h"

// A person's place in the household, as the relationship column says, or,
// in the years that asked none, as the order of the household and the
// ages tell: the head first, his wife next, then the children.
enum class HouseholdRole : std::uint8_t { head, wife, child, other };

// The role of every entry of `people`, by its index.
std::vector<HouseholdRole> household_roles(const LinkPeople& people);
