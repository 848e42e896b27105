#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "store/header_layout.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"

// What the transcriber types into a field that is already full: the field
// keeps what it holds and the bell says the rest was not taken.
namespace {

namespace hf = header_field;

class TypingTest : public ProgramFixture {
 protected:
  // Creates SMITH, adds an 1850 page (six Downs from 1790) with the header
  // fields typed as given, and finishes the header with F7.
  static std::vector<int> add_1850(const char* state, const char* enumerator) {
    return keys({key::kEnter, "smith",    key::kEnter, key::kEnter, key::kDown,  key::kDown,
                 key::kDown,  key::kDown, key::kDown,  key::kDown,  key::kEnter, "Salem",
                 key::kTab,   "Cook",     key::kTab,   state,       key::kTab,   "June 1850",
                 key::kTab,   enumerator, key::kF7});
  }
  std::string header_field(int offset, std::size_t width) const {
    return file_bytes("SMITH/rol$head.dta").substr(495 + offset, width);
  }
};

// "Illinois" in the 2-wide State, "J. Q. Enumerator" in the 15-wide
// Ass't Marshall and "Illinois" in the 7-wide Place of Birth keep their
// first letters; each letter past the end rings the bell.
TEST_F(TypingTest, LettersPastAFullFieldAreRefusedNotShiftedIn) {
  run_until_waiting(
      then(add_1850("Illinois", "J. Q. Enumerator"),
           keys({"baker", key::kTab, "thomas", key::kTab, "52", key::kTab, "m", key::kTab, "w",
                 key::kTab, "farmer", key::kTab, "500", key::kTab, "Illinois", key::kF7})));
  EXPECT_EQ(header_field(hf::kState, 3), std::string("IL\0", 3));
  EXPECT_EQ(header_field(kHeaderEnumerator.offset, kHeaderEnumerator.size),
            std::string("J. Q. Enumerato\0", 16));
  EXPECT_EQ(row(3, 67, 75), "State: IL");
  EXPECT_EQ(row(8, 2, 79),
            "BAKER                Thomas             52 M W Farmer        500     ILLINOI  ");
  EXPECT_EQ(bells(), 6 + 1 + 1);
}

}  // namespace
