/*
 * Reduces a surname to a short code, so that spellings that sound alike compare equal. The
 * capitals are gathered first, then the ends of the name are rewritten, and a left-to-right pass
 * translates the remaining letters in place while building the key. Trimming the key's ending and
 * cutting it to six letters come last.
 */
#include "link/nysiis.h"

#include <array>

namespace {
bool vowel(char c) {
  return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

bool starts_with(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Steps 1 and 2: the first and last letters rewritten.
std::string with_ends_rewritten(std::string name) {
  struct Rule {
    std::string_view from, to;
  };
  constexpr std::array<Rule, 6> kFirst = {
      {{"MAC", "MCC"}, {"KN", "NN"}, {"K", "C"}, {"PH", "FF"}, {"PF", "FF"}, {"SCH", "SSS"}}};
  // Only the first match applies, so KN must stand before K: KNIGHT begins NN, not CN.
  for (const Rule& rule : kFirst) {
    if (starts_with(name, rule.from)) {
      name.replace(0, rule.from.size(), rule.to);
      break;
    }
  }
  constexpr std::array<Rule, 7> kLast = {
      {{"EE", "Y"}, {"IE", "Y"}, {"DT", "D"}, {"RT", "D"}, {"RD", "D"}, {"NT", "D"}, {"ND", "D"}}};
  for (const Rule& rule : kLast) {
    if (ends_with(name, rule.from)) {
      name.replace(name.size() - rule.from.size(), rule.from.size(), rule.to);
      break;
    }
  }
  return name;
}

// Step 4: what the letter at `i` becomes, given the letters around it; it
// may stand for several letters of the name, as SCH does.
std::string translated(const std::string& name, std::size_t i) {
  const char c = name[i];
  const std::string_view rest = std::string_view(name).substr(i);
  const char before = name[i - 1];
  const char after = i + 1 < name.size() ? name[i + 1] : '\0';
  // Tested before the vowels, or E would become A alone and V would stay.
  if (starts_with(rest, "EV")) return "AF";
  if (vowel(c)) return "A";
  if (c == 'Q') return "G";
  if (c == 'Z') return "S";
  if (c == 'M') return "N";
  if (starts_with(rest, "KN")) return "N";
  if (c == 'K') return "C";
  if (starts_with(rest, "SCH")) return "SSS";
  if (starts_with(rest, "PH")) return "FF";
  if (c == 'H' && (!vowel(before) || (after != '\0' && !vowel(after))))
    return std::string(1, before);
  if (c == 'W' && vowel(before)) return std::string(1, before);
  return std::string(1, c);
}
}  // namespace

std::string nysiis_code(std::string_view text) {
  std::string letters;
  for (char c : text) {
    if (c >= 'A' && c <= 'Z') letters += c;
  }
  // A text without capitals A to Z has an empty code; past here name[0] exists.
  if (letters.empty()) return {};
  std::string name = with_ends_rewritten(letters);
  std::string key(1, name[0]);
  for (std::size_t i = 1; i < name.size();) {
    const std::string becomes = translated(name, i);
    // A translation of several letters stands for as many of the name's.
    for (std::size_t k = 0; k < becomes.size() && i + k < name.size(); ++k)
      name[i + k] = becomes[k];
    const std::size_t used = becomes.size() > 1 ? becomes.size() : 1;
    for (std::size_t k = 0; k < used && i + k < name.size(); ++k) {
      // Repeats collapse against the key's last letter: KNIGHT, now NNIGHT, gives NAGT.
      if (key.back() != name[i + k]) key += name[i + k];
    }
    i += used;
  }
  // The order matters: HAYS loses its S, and only then does AY become Y, giving HY.
  if (key.size() > 1 && key.back() == 'S') key.pop_back();
  if (ends_with(key, "AY")) key.replace(key.size() - 2, 2, "Y");
  if (key.size() > 1 && key.back() == 'A') key.pop_back();
  return key.substr(0, 6);
}
