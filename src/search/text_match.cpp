#include "search/text_match.h"

#include <string>

#include "text/cp437_letters.h"

namespace {
// The scan folds a field of every record it passes: one buffer per thread
// spares an allocation each time.
std::string_view folded(std::string_view stored) {
  thread_local std::string buffer;
  fold_letters_into(stored, buffer);
  return buffer;
}
}  // namespace

// Folds as it compares: every record's surname passes here.
bool same_letters(std::string_view stored, std::string_view wanted) {
  std::size_t at = 0;
  for (char c : stored) {
    for (char letter : fold_letter(c)) {
      if (at == wanted.size() || wanted[at] != letter) return false;
      ++at;
    }
  }
  return at == wanted.size();
}

bool contains_letters(std::string_view stored, std::string_view wanted) {
  return wanted.empty() || folded(stored).find(wanted) != std::string_view::npos;
}
