/*
 * Checks how names, birthplaces and ages as written are brought to the common forms that entries
 * can be compared by. Most tests run a table of written texts against the expected result.
 */
#include "link/standard_names.h"

#include <gtest/gtest.h>

#include "link/link_entry.h"
#include "link/nysiis.h"

namespace {
struct Case {
  const char* written;
  const char* read;
};

TEST(Nysiis, CodesAsTheRulesSay) {
  // In WILLIS the vowels become A and the double L counts once, giving WALAS; the final S and then
  // the final A are dropped, leaving WAL.
  const Case cases[] = {
      {"KNIGHT", "NAGT"},    {"MITCHELL", "MATCAL"},
      {"CHAPMAN", "CAPNAN"}, {"SILVA", "SALV"},
      {"LAWSON", "LASAN"},   {"GREENE", "GRAN"},
      {"CARR", "CAR"},       {"BISHOP", "BASAP"},
      {"HARPER", "HARPAR"},  {"MOORE", "MAR"},
      {"WILLIS", "WAL"},     {"MACINTOSH", "MCANT"},
      {"SCHMIDT", "SNAD"},   {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(nysiis_code(c.written), c.read) << c.written;
}

TEST(StandardNames, GivenNamesAsTheNamesTheyStandFor) {
  // Only the first word counts, blanks before it are skipped, and a name with no standard form
  // comes back in capitals.
  const Case cases[] = {
      {"Wm", "WILLIAM"},    {"Wm. H", "WILLIAM"},   {"Jno", "JOHN"},
      {"Chas.", "CHARLES"}, {"Maggie", "MARGARET"}, {"Lizzie A", "ELIZABETH"},
      {"Polly", "MARY"},    {"Otto", "OTTO"},       {"  mary ann", "MARY"},
      {"J", "J"},
  };
  for (const Case& c : cases) EXPECT_EQ(standard_given_name(c.written), c.read) << c.written;
}

TEST(StandardNames, BirthplacesAsOneCode) {
  // Shortened names are recognized, but New, which begins more than one state's name, stays as it
  // is.
  const Case cases[] = {
      {"NY", "NY"},         {"N.Y.", "NY"},         {"New York", "NY"},
      {"Irel.", "IRELAND"}, {"Ire", "IRELAND"},     {"Illinoi", "IL"},
      {"PENNSYL", "PA"},    {"Prussia", "GERMANY"}, {"Atlantis", "ATLANTIS"},
      {"New", "NEW"},
  };
  for (const Case& c : cases) EXPECT_EQ(standard_birthplace(c.written), c.read) << c.written;
}

TEST(StandardNames, AccentsAndPunctuationFold) {
  // A hyphen or apostrophe goes without leaving a gap, while two blanks become one.
  EXPECT_EQ(plain_name("M\x9aller-Schmidt"), "MULLERSCHMIDT");
  EXPECT_EQ(plain_name("O'Neil  Jr."), "ONEIL JR");
}

TEST(AgeInYears, WholeYearsAndMonths) {
  EXPECT_DOUBLE_EQ(age_in_years("34"), 34);
  EXPECT_DOUBLE_EQ(age_in_years("3/12"), 0.25);
  EXPECT_DOUBLE_EQ(age_in_years("abt 5"), 5);
  // A negative result tells a missing age from an age of 0.
  EXPECT_LT(age_in_years(""), 0);
}
}  // namespace
