/*
 * Drives run_form and run_wrapping_form with scripted keys over small blank fields and checks
 * which field gets each letter and what the form answers. Leaving past either end answers the
 * index of that end's field, and F7 answers nothing. The text is read from the buffers, so it also
 * shows that a field is stored before the form moves on or ends.
 */
#include "console/form.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console_fixture.h"
#include "text/text_routines.h"

namespace {

using namespace key;

// Fields of three characters, field i on row i + 1, all blank on screen and
// in their buffers.
class Form : public ConsoleFixture {
 protected:
  // The vector gets its full size here and is not resized later, because each FieldDesc points
  // into one of its arrays.
  explicit Form(int count = 3) : buffers_(static_cast<std::size_t>(count)) {
    for (int i = 0; i < count; ++i) {
      auto& buffer = buffers_[static_cast<std::size_t>(i)];
      // Three spaces and a NUL fill the four bytes, so the buffer agrees with the screen from the
      // start.
      fill_string(buffer.data(), 3, ' ');
      fields_.push_back(make_field(5, i + 1, 3, buffer));
      con.write_at(5, i + 1, buffer.data());
    }
  }
  std::string text(int i) const { return buffers_[static_cast<std::size_t>(i)].data(); }
  std::optional<int> run(int start) { return run_form(con, fields_, start); }

  std::vector<std::array<char, 4>> buffers_;
  std::vector<FieldDesc> fields_;
};

// start and result are indexes from 0; texts lists all three buffers after the form has ended,
// padded to the width.
struct MoveCase {
  const char* name;
  int start;
  std::vector<int> keys;
  std::optional<int> result;
  std::vector<std::string> texts;

  friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class FormMoves : public Form, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FormMoves, EditsFieldsInOrderOfTheKeys) {
  const MoveCase& c = GetParam();
  script(c.keys);
  EXPECT_EQ(run(c.start), c.result);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(text(i), c.texts[static_cast<std::size_t>(i)]) << i;
  EXPECT_TRUE(term.script_done());
}

// Editing the same field again starts at its first column: a, PgDn, b, Ctrl-Enter, c therefore
// build "cba". After Esc the x is gone and only y remains. F3 puts back the blank text, and Tab
// then moves on from the same field.
const MoveCase kMoveCases[] = {
    {"ForwardPastLastAnswersLast",
     0,
     keys({"a", kTab, "b", kEnter, "c", kDown}),
     2,
     {"a  ", "b  ", "c  "}},
    {"BackPastFirstAnswersZero",
     2,
     keys({"c", kShiftTab, "b", kUp, "a", kUp}),
     0,
     {"a  ", "b  ", "c  "}},
    {"F7AnswersNone", 1, keys({"b", kF7}), std::nullopt, {"   ", "b  ", "   "}},
    {"EscEditsSameFieldAgain", 0, keys({"x", kEsc, "y", kF7}), std::nullopt, {"y  ", "   ", "   "}},
    {"OtherEndingKeyEditsSameFieldAgain",
     0,
     keys({"a", kPgDn, "b", kCtrlEnter, "c", kF7}),
     std::nullopt,
     {"cba", "   ", "   "}},
    {"F3RestoresAndStays",
     0,
     keys({"zz", kF3, kTab, "q", kF7}),
     std::nullopt,
     {"   ", "q  ", "   "}},
};

INSTANTIATE_TEST_SUITE_P(Keys, FormMoves, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TenFieldForm : public Form {
 protected:
  TenFieldForm() : Form(10) {}
};

TEST_F(TenFieldForm, EnterOnLastFieldAnswersNine) {
  script(keys({kEnter}));
  EXPECT_EQ(run(9), 9);
}

TEST_F(TenFieldForm, WrappingFormRingsRoundBothEnds) {
  // Up on field 1 continues on field 10; ENTER there continues on field 1.
  script(keys({kUp, "z", kEnter, "a", kF7}));
  // F7 is what ends the ring, since neither end of the field list does.
  run_wrapping_form(con, fields_);
  EXPECT_EQ(text(9), "z  ");
  EXPECT_EQ(text(0), "a  ");
  EXPECT_TRUE(term.script_done());
}

}  // namespace
