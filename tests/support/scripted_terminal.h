#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/screen.h"
#include "console/terminal.h"

// One step of a key script: a key code, a run of ordinary characters, or
// keys made by a helper.
using KeyStep = std::variant<int, std::string_view, std::vector<int>>;

// Flattens steps into key codes: keys("smith", key::kTab, "john", key::kF7).
std::vector<int> keys(std::initializer_list<KeyStep> steps);
// `script`, then `more`.
std::vector<int> then(std::vector<int> script, const std::vector<int>& more);

// Raised when the program asks for a key after the script has run out: the
// test did not foresee what the program waits for.
struct ScriptExhausted : std::logic_error {
  using std::logic_error::logic_error;
};

// A terminal for tests: keys come from a script; every presented screen and
// every bell is recorded.
class ScriptedTerminal : public Terminal {
 public:
  explicit ScriptedTerminal(const std::vector<int>& script = {}, bool colours = true)
      : colours_(colours) {
    add_keys(script);
  }

  void add_keys(const std::vector<int>& more);
  // Keys that are already waiting when the program next asks whether a key
  // is waiting (typed ahead); ordinary script keys arrive one at a time.
  void type_ahead(const std::vector<int>& more);

  void present(const Screen& screen) override;
  int read_key() override;
  bool key_waiting() override;
  void bell() override { ++bells_; }
  bool has_colours() const override { return colours_; }
  void restore() override { restored_ = true; }
  bool restored() const { return restored_; }

  int bells() const { return bells_; }
  bool script_done() const { return script_.empty(); }
  std::size_t keys_left() const { return script_.size(); }
  const Screen& last_screen() const { return last_; }
  int presents() const { return presents_; }

 private:
  struct Scripted {
    int key;
    bool ahead;
  };
  std::deque<Scripted> script_;
  bool colours_;
  int bells_ = 0;
  int presents_ = 0;
  bool restored_ = false;
  Screen last_;
};

// The text of one screen row (1-based) as UTF-8, glyphs as the PC shows them.
std::string row_text(const Screen& screen, int row);
// Columns first..last of a row as UTF-8.
std::string row_text(const Screen& screen, int row, int first, int last);
