/*
 * Looks up terminfo capabilities through curses and folds its different failure answers into one
 * per kind of value. Strings to be sent are run through tputs into memory, so that the caller
 * decides when they are written.
 */
#include "console/curses_terminfo.h"

#include <curses.h>
#include <term.h>

namespace {

// tputs hands its output to a plain function, one character at a time.
std::string* tputs_target = nullptr;

int collect_tputs_char(int ch) {
  tputs_target->push_back(static_cast<char>(ch));
  return ch;
}

// A capability's value as tputs sends it, padding worked out.
std::string padded(const char* value) {
  std::string sequence;
  // The target is shared by all calls and valid only during tputs, so two expansions must not
  // overlap.
  tputs_target = &sequence;
  tputs(value, 1, collect_tputs_char);
  tputs_target = nullptr;
  return sequence;
}

}  // namespace

const char* terminfo_string(const char* capability) {
  const char* value = tigetstr(capability);
  // tigetstr answers -1 for a name that is not a string capability and null for an absent one.
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

std::string terminfo_sequence(std::initializer_list<const char*> capabilities) {
  std::string sequence;
  for (const char* capability : capabilities) {
    if (const char* value = terminfo_string(capability)) sequence += padded(value);
  }
  return sequence;
}

std::string terminfo_format(const char* capability, int first, int second) {
  const char* value = terminfo_string(capability);
  if (value == nullptr) return {};
  const char* filled = tiparm(value, first, second);
  return filled == nullptr ? std::string() : padded(filled);
}

int terminfo_number(const char* capability) {
  const int value = tigetnum(capability);
  return value < 0 ? -1 : value;
}
