#pragma once

#include <string_view>

// The role in a census event that GEDCOM names for a relationship to the
// head as the census wrote it, in full or abbreviated to the five
// characters of the field ("Wife", "W", "Dau.", "ch"), in any case and with
// or without a full stop: WIFE, HUSB, CHIL, FATH or MOTH. Anything else (the
// head, an in-law, a grandchild, a boarder) is OTHER, with the text as the
// role's phrase.
std::string_view gedcom_role(std::string_view relationship);
