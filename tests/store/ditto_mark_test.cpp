#include "store/ditto_mark.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {
struct DittoCase {
  std::string_view surname;
  bool ditto;
};

// The marks in any case and with any spaces, and the surnames and near
// misses that must stay surnames: a name that begins like a mark, a mark
// with more after it, and marks the sheets never used.
const DittoCase kDittoCases[] = {
    {"\"", true},      {"\"\"", true},      {"do", true},      {"do.", true},   {"ditto", true},
    {"DO", true},      {"Ditto", true},     {"  do.  ", true}, {"d o", true},   {"\" \"", true},
    {"DITTO  ", true}, {"", false},         {"   ", false},    {"D", false},    {"Dow", false},
    {"Doe", false},    {"dittos", false},   {"do..", false},   {"'do'", false}, {"Smith", false},
    {"\"\"\"", false}, {"Dittomar", false}, {".do", false},    {"ODO", false},
};

TEST(DittoMark, MarksInAnyCaseAndSpacingAndNothingElse) {
  for (const DittoCase& c : kDittoCases) {
    EXPECT_EQ(is_ditto_mark(c.surname), c.ditto) << '[' << c.surname << ']';
  }
}
}  // namespace
