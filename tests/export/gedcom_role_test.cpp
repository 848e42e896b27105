/*
 * Checks that a relationship as written on a census page maps to a GEDCOM role, with OTHER for
 * whatever is not recognised.
 */
#include "export/gedcom_role.h"

#include <gtest/gtest.h>

namespace {
TEST(GedcomRole, TheCensusWordsAndTheirAbbreviationsInAnyCase) {
  // The whole word must match, less one period at its end: "w." is WIFE, but "W..", "Wi" and
  // "Sons" are OTHER.
  const std::pair<const char*, const char*> cases[] = {
      {"Wife", "WIFE"},  {"W", "WIFE"},      {"w.", "WIFE"},     {"WIFE.", "WIFE"},
      {"H", "HUSB"},     {"Hus", "HUSB"},    {"husb.", "HUSB"},  {"S", "CHIL"},
      {"Son", "CHIL"},   {"D", "CHIL"},      {"Dau.", "CHIL"},   {"dau", "CHIL"},
      {"Ch", "CHIL"},    {"Child", "CHIL"},  {"F", "FATH"},      {"Fa.", "FATH"},
      {"Fath", "FATH"},  {"M", "MOTH"},      {"Mo", "MOTH"},     {"Moth.", "MOTH"},
      {"Head", "OTHER"}, {"Dau-L", "OTHER"}, {"GrSon", "OTHER"}, {"Bdr", "OTHER"},
      {"Wi", "OTHER"},   {"W..", "OTHER"},   {".", "OTHER"},     {"", "OTHER"},
      {"Sons", "OTHER"},
  };
  for (const auto& [relationship, role] : cases) {
    EXPECT_EQ(gedcom_role(relationship), role) << relationship;
  }
}
}  // namespace
