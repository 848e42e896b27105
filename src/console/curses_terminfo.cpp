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

}  // namespace

const char* terminfo_string(const char* capability) {
  const char* value = tigetstr(capability);
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

std::string terminfo_sequence(std::initializer_list<const char*> capabilities) {
  std::string sequence;
  tputs_target = &sequence;
  for (const char* capability : capabilities) {
    if (const char* value = terminfo_string(capability)) tputs(value, 1, collect_tputs_char);
  }
  tputs_target = nullptr;
  return sequence;
}
