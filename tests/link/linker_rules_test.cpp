#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "link/linker.h"
#include "link_people_fixture.h"
#include "support/one_processor.h"

namespace {
// "1870 SMITH John -> 1880 SMITH John" for each proposal.
std::vector<std::string> described(const std::vector<LinkEntry>& entries,
                                   const std::vector<LinkProposal>& links) {
  std::vector<std::string> text;
  for (const LinkProposal& l : links) {
    const LinkEntry& a = entries[l.earlier];
    const LinkEntry& b = entries[l.later];
    text.push_back(std::to_string(a.year) + " " + a.surname + " " + a.given_names + " h" +
                   std::to_string(a.household) + " -> " + std::to_string(b.year) + " " + b.surname +
                   " " + b.given_names + " h" + std::to_string(b.household));
  }
  return text;
}

std::vector<std::string> linked(const std::vector<LinkEntry>& entries) {
  return described(entries, propose_links(entries));
}

// Two men of one name and age: the one found with his family is linked
// first, and the other then has one candidate left.
TEST(LinkerRules, ANamesakeIsLinkedOnceTheOtherIsFoundWithHisFamily) {
  const auto entries = entries_of({
      {1, {1870, "Smith", "John", 'M', 1839.9, "NY", ""}},
      {1, {1870, "Smith", "Mary", 'F', 1841.9, "OH", ""}},
      {1, {1870, "Smith", "Eli", 'M', 1864.9, "IL", ""}},
      {2, {1870, "Smith", "John", 'M', 1839.9, "NY", ""}},
      {3, {1880, "Smith", "John", 'M', 1839.9, "NY", "Head"}},
      {3, {1880, "Smith", "Mary", 'F', 1841.9, "OH", "Wife"}},
      {3, {1880, "Smith", "Eli", 'M', 1864.9, "IL", "Son"}},
      {4, {1880, "Smith", "John", 'M', 1839.9, "NY", "Head"}},
  });
  EXPECT_EQ(linked(entries), (std::vector<std::string>{
                                 "1870 Smith John h1 -> 1880 Smith John h3",
                                 "1870 Smith Mary h1 -> 1880 Smith Mary h3",
                                 "1870 Smith Eli h1 -> 1880 Smith Eli h3",
                                 "1870 Smith John h2 -> 1880 Smith John h4",
                             }));
}

// A daughter ten years on is a wife under her husband's surname: a wife of
// her name and age under her maiden surname is her brother's wife.
TEST(LinkerRules, ADaughterIsNotTheWifeOfHerOwnSurnameLater) {
  // In 1870 she is a child of the household, after her parents.
  const auto daughter = entries_of({
      {1, {1870, "Jones", "Wm", 'M', 1820.9}},
      {1, {1870, "Jones", "Ann", 'F', 1824.9}},
      {1, {1870, "Jones", "Mary", 'F', 1852.9}},
      {2, {1880, "Jones", "Mary", 'F', 1852.9, "IL", "Wife"}},
  });
  EXPECT_TRUE(linked(daughter).empty()) << linked(daughter).front();
  // The earlier a wife too, the later a widow: one woman ten years on.
  const auto wife = entries_of({
      {1, {1870, "Jones", "Wm", 'M', 1850.9}},
      {1, {1870, "Jones", "Mary", 'F', 1852.9}},
      {2, {1880, "Jones", "Mary", 'F', 1852.9, "IL", "Head"}},
  });
  EXPECT_EQ(linked(wife), (std::vector<std::string>{"1870 Jones Mary h1 -> 1880 Jones Mary h2"}));
}

// A surname misread twice over agrees in no code; the rest of the
// household found again finds its member all the same.
TEST(LinkerRules, AMemberWhoseSurnameFailsIsFoundWithHerHousehold) {
  const auto entries = entries_of({
      {1, {1870, "Scott", "John", 'M', 1830.9, "OH", ""}},
      {1, {1870, "Scott", "Ellen", 'F', 1832.9, "OH", ""}},
      {1, {1870, "Scott", "Ann", 'F', 1860.9, "IL", ""}},
      {2, {1880, "Scott", "John", 'M', 1830.9, "OH", "Head"}},
      {2, {1880, "Scott", "Ellen", 'F', 1832.9, "OH", "Wife"}},
      {2, {1880, "Pcotyed", "Ann", 'F', 1860.9, "IL", "Dau"}},
  });
  const std::vector<std::string> links = linked(entries);
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[2], "1870 Scott Ann h1 -> 1880 Pcotyed Ann h2");
}

// A young man who left home has no household found with him to carry a
// surname misspelt in both censuses; two slips in a name that still begins
// alike are forgiven where his given name, birthplace and age agree.
TEST(LinkerRules, ASurnameMisspeltInBothCensusesIsFoundByWhatElseAgrees) {
  struct Case {
    const char* what;
    const char* surname;
    double born;
    const char* birthplace;
    bool linked;
  };
  const Case cases[] = {
      {"a letter put in and one misread", "Scott", 1848.9, "IL", true},
      {"two letters misread", "Scatel", 1849.9, "IL", true},
      {"another birthplace", "Scott", 1848.9, "OH", false},
      {"another first letter", "Ccotet", 1848.9, "IL", false},
      {"three slips", "Skott", 1848.9, "IL", false},
      {"born three years apart", "Scott", 1851.9, "IL", false},
  };
  for (const Case& c : cases) {
    const auto entries = entries_of({
        {1, {1860, "Scoted", "John", 'M', 1848.9, "IL"}},
        {2, {1870, c.surname, "John", 'M', c.born, c.birthplace, "Head"}},
        {2, {1870, c.surname, "Ellen", 'F', 1850.9, "OH", "Wife"}},
    });
    const std::vector<std::string> links = linked(entries);
    EXPECT_EQ(links.size(), c.linked ? 1u : 0u) << c.what;
  }
  // Two slips leave too little of a short name.
  const auto short_name = entries_of({
      {1, {1860, "Hill", "John", 'M', 1848.9, "IL"}},
      {2, {1870, "Holt", "John", 'M', 1848.9, "IL", "Head"}},
  });
  EXPECT_TRUE(linked(short_name).empty());
}

// A daughter who is a wife later has married: a surname near her maiden
// one is her husband's, not hers misspelt.
TEST(LinkerRules, ADaughterIsNotTheWifeOfASurnameNearHerOwnLater) {
  const auto entries = entries_of({
      {1, {1860, "Scoted", "Wm", 'M', 1820.9}},
      {1, {1860, "Scoted", "Ann", 'F', 1824.9}},
      {1, {1860, "Scoted", "Mary", 'F', 1848.9}},
      {2, {1870, "Scott", "James", 'M', 1846.9, "IL", "Head"}},
      {2, {1870, "Scott", "Mary", 'F', 1848.9, "IL", "Wife"}},
  });
  EXPECT_TRUE(linked(entries).empty()) << linked(entries).front();
}

// Two men of one name in each census, each alone in his household, where
// no one pair is the clear choice of both its entries: the pairing of all
// four that explains them much the best settles them, and one that explains
// them no better than another settles none.
TEST(LinkerRules, NamesakesNoOnePairSettlesArePairedByAllOfThem) {
  struct Case {
    const char* what;
    double earlier_born[2], later_born[2];
    std::vector<std::string> links;
  };
  const Case cases[] = {
      {"the elder fits one of the later much better than the other",
       {1834.9, 1837.9},
       {1837.9, 1838.9},
       {"1860 Collins James h1 -> 1870 Collins James h3",
        "1860 Collins James h2 -> 1870 Collins James h4"}},
      {"either pairing fits as well", {1837.9, 1837.9}, {1837.9, 1838.4}, {}},
  };
  for (const Case& c : cases) {
    const auto entries = entries_of({
        {1, {1860, "Collins", "James", 'M', c.earlier_born[0]}},
        {2, {1860, "Collins", "James", 'M', c.earlier_born[1]}},
        {3, {1870, "Collins", "James", 'M', c.later_born[0]}},
        {4, {1870, "Collins", "James", 'M', c.later_born[1]}},
    });
    EXPECT_EQ(linked(entries), c.links) << c.what;
  }
}

// A sister found again beside him is better evidence of a man than a
// namesake alone whose age agrees a year better.
TEST(LinkerRules, AManFoundWithHisHouseholdOutweighsANamesakeOfCloserAge) {
  const auto entries = entries_of({
      {1, {1870, "Smith", "John", 'M', 1840.9}},
      {1, {1870, "Smith", "Ada", 'F', 1845.9}},
      {2, {1880, "Smith", "John", 'M', 1842.9, "IL", "Head"}},
      {2, {1880, "Smith", "Ada", 'F', 1845.9, "IL", "Sister"}},
      {3, {1880, "Smith", "John", 'M', 1840.9, "IL", "Head"}},
  });
  EXPECT_EQ(linked(entries), (std::vector<std::string>{
                                 "1870 Smith John h1 -> 1880 Smith John h2",
                                 "1870 Smith Ada h1 -> 1880 Smith Ada h2",
                             }));
}

// The work is shared among as many workers as there are processors, a run
// of households each: the proposals must not depend on how many.
TEST(LinkerRules, TheSameProposalsHoweverManyProcessorsShareTheWork) {
  constexpr const char* kSurnames[] = {"Smith", "Smyth", "Brown", "Braun", "Baker", "Carter"};
  constexpr const char* kGiven[] = {"John", "Mary", "Wm"};
  std::deque<std::string> surnames;  // where the texts stay
  std::vector<std::pair<int, Written>> people;
  for (int year : {1870, 1880}) {
    for (int k = 0; k < 8400; ++k) {
      const int h = k / 3;
      const std::string& surname = surnames.emplace_back(std::string(kSurnames[h % 6]) +
                                                         static_cast<char>('a' + h / 6 % 26) +
                                                         static_cast<char>('a' + h / 156 % 26));
      const double born = 1800.0 + h % 40 + (k % 3) * 12 + (year == 1880 ? (k % 5) * 0.5 : 0);
      people.push_back({(year - 1870) * 10000 + h,
                        {year, surname.c_str(), kGiven[k % 3], k % 3 == 1 ? 'F' : 'M', born, "IL",
                         year == 1880 && k % 3 == 0 ? "Head" : ""}});
    }
  }
  const std::vector<LinkEntry> entries = entries_of(people);
  const std::vector<std::string> shared = linked(entries);
  std::vector<std::string> alone;
  on_one_processor([&] { alone = linked(entries); });
  EXPECT_FALSE(shared.empty());
  EXPECT_EQ(shared, alone);
}
}  // namespace
