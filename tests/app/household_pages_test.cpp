#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"

// Household pages through the whole program: Add, the household form, the
// browser's drawing of it, PgDn on it again and the O command.
namespace {

constexpr std::size_t kHeaderSize = 495;
constexpr std::size_t kPersonSize = 170;
constexpr std::size_t kFirstSlot = 399;

class HouseholdPagesTest : public ProgramFixture {
 protected:
  // Creates SMITH, opens it and, in the year list that comes up at once,
  // picks the year `downs` entries below 1790; then a district and a state.
  static std::vector<int> add_page(int downs) {
    std::vector<int> script = keys({key::kEnter, "smith", key::kEnter, key::kEnter});
    script.insert(script.end(), static_cast<std::size_t>(downs), key::kDown);
    return then(script, keys({key::kEnter, "Salem", key::kTab, key::kTab, "ma", key::kF7}));
  }
  std::string person_file() const { return file_bytes("SMITH/rol$pers.dta"); }
  std::string header_file() const { return file_bytes("SMITH/rol$head.dta"); }
  int person_byte(std::size_t offset) const {
    return static_cast<unsigned char>(person_file().at(offset));
  }
};

TEST_F(HouseholdPagesTest, A1790HouseholdIsStoredByteForByte) {
  const std::vector<int> script =
      then(add_page(0), keys({"smith", key::kTab, "  john  adam", key::kTab, "12", key::kTab, "3",
                              key::kTab, "15", key::kTab, "x", key::kTab, "2", key::kF7}));
  run_until_waiting(script);

  std::string want(kPersonSize, '\0');
  want[4] = 2;  // header_no: record 2, the first page
  want.replace(6, 21, std::string("SMITH") + std::string(15, ' ') + '\0');
  want.replace(27, 5, std::string("S530", 4) + '\0');
  want.replace(32, 16, std::string("John  Adam") + std::string(5, ' ') + '\0');
  want[48] = 12;
  want[49] = 3;
  want[50] = 15;
  want[51] = 0;  // a letter counts as nothing
  want[52] = 2;
  EXPECT_EQ(person_file(), want);

  const std::string headers = header_file();
  ASSERT_EQ(headers.size(), 2 * kHeaderSize);
  EXPECT_EQ(headers.substr(kHeaderSize + kFirstSlot, 8), std::string("\1\0\0\0\0\0\0\0", 8));

  // The browser draws the household below the header: page row 1 on
  // screen row 8, the counts' boxes on row 14.
  EXPECT_EQ(row(8, 7, 15), "Lastname:");
  EXPECT_EQ(row(8, 17, 21), "SMITH");
  EXPECT_EQ(row(8, 57, 66), "John  Adam");
  EXPECT_EQ(row(14, 17, 23), "│12│ 3│");
  EXPECT_EQ(row(14, 29, 32), "│15│");
  EXPECT_EQ(row(14, 39, 42), "│  │");
  EXPECT_EQ(row(14, 48, 51), "│ 2│");
}

TEST_F(HouseholdPagesTest, PgDnEditsTheStoredHousehold) {
  const std::vector<int> first =
      then(add_page(0), keys({"smith", key::kTab, key::kTab, "12", key::kF7}));
  // Again through PgDn: the names pass unchanged, only the next count is typed.
  run_until_waiting(
      then(first, keys({key::kPgDn, key::kTab, key::kTab, key::kTab, "4", key::kF7})));
  EXPECT_EQ(person_file().size(), kPersonSize);
  EXPECT_EQ(person_byte(48), 12);
  EXPECT_EQ(person_byte(49), 4);
  EXPECT_EQ(person_file().substr(6, 6), std::string("SMITH "));
}

TEST_F(HouseholdPagesTest, CountFieldsKeepTheirValueOnEscAndStoreNoNegativeNumber) {
  const std::vector<int> first =
      then(add_page(0), keys({"smith", key::kTab, key::kTab, "12", key::kTab, "-3", key::kF7}));
  run_until_waiting(then(first, keys({key::kPgDn, key::kTab, key::kTab, key::kEsc, key::kF7})));
  EXPECT_EQ(person_byte(48), 12);
  EXPECT_EQ(person_byte(49), 0);
  EXPECT_EQ(row(14, 20, 23), "│  │");
}

// Each household year takes its own form: the surname and the first count
// land at the same offsets in every year, and the page shows the name.
TEST_F(HouseholdPagesTest, EveryHouseholdYearStoresItsHousehold) {
  for (int downs = 0; downs <= 5; ++downs) {
    SCOPED_TRACE(1790 + 10 * downs);
    run_until_waiting(then(add_page(downs), keys({"brown", key::kTab, key::kTab, "9", key::kF7})));
    const std::string persons = person_file();
    ASSERT_EQ(persons.size(), kPersonSize);
    EXPECT_EQ(persons.substr(6, 6), "BROWN ");
    EXPECT_EQ(persons.substr(27, 5), std::string("B650", 4) + '\0');
    EXPECT_EQ(person_byte(48), 9);
    EXPECT_NE(row(8).find("BROWN"), std::string::npos);
    EXPECT_EQ(header_file().substr(kHeaderSize + 2, 5), std::to_string(1790 + 10 * downs) + '\0');
  }
}

// The tall forms of 1820, 1830 and 1840 are entered in sections: PgDn goes
// to the next section's first field; in 1830 and 1840 Down goes from a
// males' count to the females' count of the same band.
struct SectionCase {
  const char* name;
  int downs;  // from 1790 in the year list
  std::vector<int> moves;
  std::size_t offset;  // where the typed 7 lands
  friend void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }
};

// The pensioners' names and ages of 1840 are text, stored as spaces once
// their field has been entered.
bool is_count(std::size_t offset) {
  return offset < 98 || offset >= 146;
}

class HouseholdSectionsTest : public HouseholdPagesTest,
                              public ::testing::WithParamInterface<SectionCase> {};

TEST_P(HouseholdSectionsTest, TheMovesReachTheirField) {
  const SectionCase& c = GetParam();
  std::vector<int> script = then(add_page(c.downs), keys({"brown"}));
  script = then(script, c.moves);
  run_until_waiting(then(script, keys({"7", key::kF7})));
  const std::string persons = person_file();
  ASSERT_EQ(persons.size(), kPersonSize);
  for (std::size_t offset = 48; offset < kPersonSize; ++offset) {
    if (is_count(offset)) {
      EXPECT_EQ(person_byte(offset), offset == c.offset ? 7 : 0) << offset;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Years, HouseholdSectionsTest,
    ::testing::Values(
        SectionCase{"pgdn_1820", 3, {key::kPgDn}, 59},
        SectionCase{"pgdn_twice_1820_is_back_on_the_surname",
                    3,
                    {key::kPgDn, key::kPgDn, key::kTab, key::kTab},
                    48},
        SectionCase{"pgup_1820", 3, {key::kPgUp}, 59},
        SectionCase{"shift_tab_from_the_surname_1820", 3, {key::kShiftTab}, 79},
        SectionCase{"pgdn_twice_1830", 4, {key::kPgDn, key::kPgDn}, 98},
        SectionCase{"pgup_1830", 4, {key::kPgUp}, 104},
        SectionCase{"down_1830", 4, {key::kTab, key::kTab, key::kDown}, 61},
        SectionCase{"down_then_up_1830", 4, {key::kTab, key::kTab, key::kDown, key::kUp}, 48},
        SectionCase{"pgdn_thrice_1840", 5, {key::kPgDn, key::kPgDn, key::kPgDn}, 154},
        SectionCase{"down_1840", 5, {key::kTab, key::kTab, key::kTab, key::kDown}, 62}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HouseholdPagesTest, OutputTwiceAppendsTwoTranscriptions) {
  const std::vector<int> page =
      then(add_page(0), keys({"smith", key::kTab, key::kTab, "12", key::kF7}));
  run_until_waiting(then(page, {'o', 'x'}));
  const std::string once = file_bytes("rorecout.txt");
  run_until_waiting(then(page, {'o', 'x', 'o', 'x'}));
  const std::string twice = file_bytes("rorecout.txt");
  // Every run starts without the file: the second run appends twice.
  EXPECT_EQ(twice, once + once);
  ASSERT_FALSE(once.empty());
  EXPECT_EQ(once.substr(0, 2), "\xC9\xCD");
  EXPECT_EQ(once.back(), '\f');
  EXPECT_NE(once.find("SMITH"), std::string::npos);
}

}  // namespace
