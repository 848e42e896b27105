/*
 * Finds a relationship in a fixed table, ignoring case and one closing full stop: "Dau." loses its
 * stop, matches DAU and gives CHIL, while an empty text matches no row and gives OTHER.
 */
#include "export/gedcom_role.h"

#include <algorithm>
#include <cctype>

namespace {
struct Role {
  std::string_view census;  // in capitals, without the full stop
  std::string_view role;
};

constexpr Role kRoles[] = {
    {"W", "WIFE"},     {"WIFE", "WIFE"}, {"H", "HUSB"},  {"HUS", "HUSB"},  {"HUSB", "HUSB"},
    {"S", "CHIL"},     {"SON", "CHIL"},  {"D", "CHIL"},  {"DAU", "CHIL"},  {"CH", "CHIL"},
    {"CHILD", "CHIL"}, {"F", "FATH"},    {"FA", "FATH"}, {"FATH", "FATH"}, {"M", "MOTH"},
    {"MO", "MOTH"},    {"MOTH", "MOTH"},
};

bool same_letters(std::string_view capitals, std::string_view typed) {
  // The sizes must be compared first, as std::equal is given no end for the typed text and would
  // read past a shorter one.
  return capitals.size() == typed.size() &&
         std::equal(capitals.begin(), capitals.end(), typed.begin(), [](char a, char b) {
           return a == std::toupper(static_cast<unsigned char>(b));
         });
}
}  // namespace

std::string_view gedcom_role(std::string_view relationship) {
  if (relationship.ends_with('.')) relationship.remove_suffix(1);
  for (const Role& r : kRoles) {
    if (same_letters(r.census, relationship)) return r.role;
  }
  return "OTHER";
}
