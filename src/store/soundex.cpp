#include "store/soundex.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "store/text_field.h"
#include "text/cp437_letters.h"

namespace {

constexpr std::size_t kNameWidth = 20;

// H, W and Y count as vowels; a character in no group stands for itself.
char letter_code(char c) {
  static constexpr const char* kGroups[] = {"AEIOUYWH", "BPFV", "CSKGJQXZ", "DT", "L", "MN", "R"};
  for (std::size_t group = 0; group < std::size(kGroups); ++group) {
    if (std::strchr(kGroups[group], c) != nullptr) return static_cast<char>('0' + group);
  }
  return c;
}

// The name in capital base letters (MÜLLER as MULLER, Æ as AE), without
// trailing spaces; leading spaces stay.
std::string prepared_name(const char* name) {
  std::string text = fold_letters(field_text({name, kNameWidth}));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

void soundex_code(const char* name, char (&code)[kSoundexSize]) {
  const std::string text = prepared_name(name);
  std::string codes;
  for (std::size_t i = 1; i < text.size(); ++i) codes += letter_code(text[i]);
  // Runs collapse before the vowels go, so a vowel between two equal codes
  // keeps both; the first character is never part of a run.
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  codes.erase(std::remove(codes.begin(), codes.end(), '0'), codes.end());
  codes.resize(kSoundexSize - 2, '0');
  code[0] = text.empty() ? '\0' : text[0];
  std::copy(codes.begin(), codes.end(), code + 1);
  code[kSoundexSize - 1] = '\0';
}
