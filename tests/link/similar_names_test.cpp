/*
 * Checks the lists of like names and the household roles that are worked out from a set of people.
 * Small sets are built from written names, an index is made over them, and its answers are turned
 * back into text through the name pool the people carry. The index is built before any name is
 * looked up, so a name first interned by a lookup is unknown to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/household_roles.h"
#include "link/similar_given_names.h"
#include "link/similar_surnames.h"
#include "link_people_fixture.h"

namespace {
// Everyone has the same year, household, sex and birth year, so only the names can make a
// difference. Even Mary is entered as a man.
LinkPeople people_named(const std::vector<std::pair<const char*, const char*>>& names) {
  std::vector<std::pair<int, Written>> written;
  for (const auto& [surname, given] : names)
    written.push_back({1, {1870, surname, given, 'M', 1840}});
  return link_people(entries_of(written));
}

NamePool::Id id_of(LinkPeople& people, const char* text) {
  // intern() adds a text the pool does not have yet, which is why the people are not const here.
  return people.names.intern(text);
}

TEST(SimilarSurnames, ItselfFirstThenTheSpellingsAFamilyMayHave) {
  LinkPeople people = people_named({{"SMITH", "John"},
                                    {"SMYTH", "John"},
                                    {"SMITEH", "John"},
                                    {"SMTIH", "John"},
                                    {"JONES", "John"},
                                    {"BROWN", "John"},
                                    {"BRAUN", "John"},
                                    {"SMYTHE", "John"}});
  const SimilarSurnames similar(people);
  const auto listed = [&](const char* surname) {
    std::vector<std::string> names;
    for (const SimilarSurnames::Similar& s : similar.of(id_of(people, surname)))
      names.push_back(std::string(people.text(s.surname)));
    return names;
  };
  const std::vector<std::string> smith = listed("SMITH");
  ASSERT_FALSE(smith.empty());
  EXPECT_EQ(smith.front(), "SMITH");
  // One letter misread, one put in and two swapped. Only their presence is checked, not their
  // order after SMITH.
  for (const char* like : {"SMYTH", "SMITEH", "SMTIH"}) {
    EXPECT_NE(std::find(smith.begin(), smith.end(), like), smith.end()) << like;
  }
  EXPECT_EQ(std::find(smith.begin(), smith.end(), "JONES"), smith.end());
  // These differ in two letters, O for A and W for U, and are still listed as alike.
  EXPECT_EQ(listed("BROWN"), (std::vector<std::string>{"BROWN", "BRAUN"}));
  EXPECT_TRUE(similar.of(id_of(people, "NOBODY")).empty());
}

// A surname no entry looked for has is no one's to list, yet it is still
// like the others.
TEST(SimilarSurnames, OnlyTheSurnamesLookedForListTheirLike) {
  LinkPeople people = people_named({{"SMITH", "John"}, {"SMYTH", "Jacob"}, {"BROWN", "John"}});
  // Only entries for which the function is true are looked for. It compares the standard given
  // name, so the written John is met as JOHN. Jacob is not looked for, which leaves SMYTH without
  // a list of its own though SMITH still lists it.
  const SimilarSurnames similar(
      people, [&](const LinkPerson& p) { return people.text(p.given) == "JOHN"; });
  const auto listed = [&](const char* surname) {
    std::vector<std::string> names;
    for (const SimilarSurnames::Similar& s : similar.of(id_of(people, surname)))
      names.push_back(std::string(people.text(s.surname)));
    return names;
  };
  EXPECT_EQ(listed("SMITH"), (std::vector<std::string>{"SMITH", "SMYTH"}));
  EXPECT_TRUE(listed("SMYTH").empty());
  EXPECT_EQ(listed("BROWN"), (std::vector<std::string>{"BROWN"}));
}

TEST(SimilarGivenNames, AnInitialStandsForTheNamesItBegins) {
  LinkPeople people = people_named({{"A", "John"}, {"A", "J"}, {"A", "James"}, {"A", "Mary"}});
  const SimilarGivenNames similar(people);
  const auto listed = [&](const char* given) {
    std::vector<std::string> names;
    for (const SimilarGivenNames::Similar& s : similar.of(id_of(people, given)))
      names.push_back(std::string(people.text(s.name)) + " " + std::to_string(s.points));
    return names;
  };
  // The full name earns 0.25 and an initial 0.12, whichever of the two is looked up. JOHN and
  // JAMES both match J but do not list each other. The six decimals come from std::to_string.
  EXPECT_EQ(listed("JOHN"), (std::vector<std::string>{"JOHN 0.250000", "J 0.120000"}));
  EXPECT_EQ(listed("J"),
            (std::vector<std::string>{"J 0.250000", "JOHN 0.120000", "JAMES 0.120000"}));
  EXPECT_EQ(listed("MARY"), (std::vector<std::string>{"MARY 0.250000"}));
}

// The years that asked no relationship: the head first, a woman of his age
// next his wife, the younger by a generation children, anyone else other.
TEST(HouseholdRoles, ByRelationshipOrByTheOrderAndAgesOfTheHousehold) {
  // In household 1 Ann, two years younger than the head, is the wife, Eli, 25 years younger, a
  // child, and Jacob, five years older, other. In household 2 the head is a woman, so the woman
  // after her is other. Household 3 goes by the relationship written: Mary is the wife though she
  // stands before the head.
  const auto entries = entries_of({
      {1, {1850, "Ames", "Otto", 'M', 1810}},
      {1, {1850, "Ames", "Ann", 'F', 1812}},
      {1, {1850, "Ames", "Eli", 'M', 1835}},
      {1, {1850, "Ames", "Jacob", 'M', 1805}},
      {2, {1850, "Brown", "Sarah", 'F', 1820}},
      {2, {1850, "Brown", "Ann", 'F', 1821}},
      {3, {1880, "Clark", "Mary", 'F', 1840, "IL", "Wife"}},
      {3, {1880, "Clark", "Otto", 'M', 1838, "IL", "Head"}},
      {3, {1880, "Clark", "Ned", 'M', 1870, "IL", "Son"}},
      {3, {1880, "Clark", "Ann", 'F', 1850, "IL", "Boarder"}},
  });
  using R = HouseholdRole;
  EXPECT_EQ(household_roles(link_people(entries)),
            (std::vector<R>{R::head, R::wife, R::child, R::other, R::head, R::other, R::wife,
                            R::head, R::child, R::other}));
}
}  // namespace
