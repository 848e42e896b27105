/*
 * Feeds the program under test from one queue of keys and keeps a copy of the last screen it
 * presented. Ordinary and typed-ahead keys share the queue in the order they were added, and
 * reading takes either kind from the front.
 */
#include "support/scripted_terminal.h"

#include "text/cp437.h"

std::vector<int> keys(std::initializer_list<KeyStep> steps) {
  std::vector<int> out;
  for (const KeyStep& step : steps) {
    if (const int* code = std::get_if<int>(&step)) {
      out.push_back(*code);
    } else if (const auto* more = std::get_if<std::vector<int>>(&step)) {
      out.insert(out.end(), more->begin(), more->end());
    } else {
      // Without the cast a byte such as \x81 would turn negative where char is signed, instead of
      // 129.
      for (char c : std::get<std::string_view>(step)) out.push_back(static_cast<unsigned char>(c));
    }
  }
  return out;
}

void ScriptedTerminal::add_keys(const std::vector<int>& more) {
  for (int k : more) script_.push_back({k, false});
}

void ScriptedTerminal::type_ahead(const std::vector<int>& more) {
  for (int k : more) script_.push_back({k, true});
}

void ScriptedTerminal::present(const Screen& screen) {
  last_ = screen;
  ++presents_;
}

int ScriptedTerminal::read_key() {
  if (script_.empty()) throw ScriptExhausted("the program waits for a key after the script ended");
  const int k = script_.front().key;
  script_.pop_front();
  return k;
}

bool ScriptedTerminal::key_waiting() {
  // Only the front key counts: a typed-ahead key behind an ordinary one stays hidden until that
  // one is read.
  return !script_.empty() && script_.front().ahead;
}

std::string row_text(const Screen& screen, int row, int first, int last) {
  std::string bytes;
  for (int col = first; col <= last; ++col) bytes += static_cast<char>(screen.cell(col, row).ch);
  return cp437_to_utf8(bytes);
}

std::string row_text(const Screen& screen, int row) {
  return row_text(screen, row, 1, Screen::kColumns);
}

std::vector<int> then(std::vector<int> script, const std::vector<int>& more) {
  script.insert(script.end(), more.begin(), more.end());
  return script;
}
