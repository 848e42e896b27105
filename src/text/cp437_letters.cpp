#include "text/cp437_letters.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
// Each small letter beside its capital.
constexpr std::pair<unsigned char, unsigned char> kCasePairs[] = {
    {0x87, 0x80},  // ç Ç
    {0x81, 0x9A},  // ü Ü
    {0x82, 0x90},  // é É
    {0x84, 0x8E},  // ä Ä
    {0x86, 0x8F},  // å Å
    {0x91, 0x92},  // æ Æ
    {0x94, 0x99},  // ö Ö
    {0xA4, 0xA5},  // ñ Ñ
    {0xE5, 0xE4},  // σ Σ
    {0xED, 0xE8},  // φ Φ
};

// The Latin letters that are read as other letters once accents do not
// count, each with its base letters in capitals.
constexpr std::pair<unsigned char, const char*> kBaseLetters[] = {
    {0x80, "C"}, {0x81, "U"}, {0x82, "E"}, {0x83, "A"},  {0x84, "A"},  {0x85, "A"}, {0x86, "A"},
    {0x87, "C"}, {0x88, "E"}, {0x89, "E"}, {0x8A, "E"},  {0x8B, "I"},  {0x8C, "I"}, {0x8D, "I"},
    {0x8E, "A"}, {0x8F, "A"}, {0x90, "E"}, {0x91, "AE"}, {0x92, "AE"}, {0x93, "O"}, {0x94, "O"},
    {0x95, "O"}, {0x96, "U"}, {0x97, "U"}, {0x98, "Y"},  {0x99, "O"},  {0x9A, "U"}, {0x9F, "F"},
    {0xA0, "A"}, {0xA1, "I"}, {0xA2, "O"}, {0xA3, "U"},  {0xA4, "N"},  {0xA5, "N"}, {0xE1, "SS"},
};

// A letter as fold_letters writes it: one or two bytes.
struct Fold {
  char letters[2] = {};
  std::size_t size = 1;
  constexpr std::string_view text() const { return {letters, size}; }
};

struct ByteTables {
  std::array<char, 256> upper{};
  std::array<char, 256> lower{};
  std::array<Fold, 256> folded{};
  std::array<bool, 256> accented{};  // folded to other letters than its capital
};

constexpr ByteTables make_tables() {
  ByteTables t;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool small = b >= 'a' && b <= 'z', capital = b >= 'A' && b <= 'Z';
    t.upper[b] = small ? static_cast<char>(b - 'a' + 'A') : c;
    t.lower[b] = capital ? static_cast<char>(b - 'A' + 'a') : c;
  }
  for (const auto& [small, capital] : kCasePairs) {
    t.upper[small] = static_cast<char>(capital);
    t.lower[capital] = static_cast<char>(small);
  }
  for (int b = 0; b < 256; ++b) t.folded[b].letters[0] = t.upper[b];
  for (const auto& [byte, base] : kBaseLetters) {
    Fold& f = t.folded[byte];
    f.size = std::string_view(base).size();
    for (std::size_t i = 0; i < f.size; ++i) f.letters[i] = base[i];
    t.accented[byte] = f.text() != std::string_view(&t.upper[byte], 1);
  }
  return t;
}

constexpr ByteTables kTables = make_tables();
}  // namespace

char cp437_upper(char c) {
  return kTables.upper[static_cast<unsigned char>(c)];
}

char cp437_lower(char c) {
  return kTables.lower[static_cast<unsigned char>(c)];
}

bool cp437_is_letter(unsigned char byte) {
  const bool ascii = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
  // 0x80 to 0x9A: Ç to Ü; 0x9F: ƒ; 0xA0 to 0xA5: á to Ñ; 0xE0 to 0xEE the
  // Greek letters but ∞ (0xEC).
  const bool accented =
      (byte >= 0x80 && byte <= 0x9A) || byte == 0x9F || (byte >= 0xA0 && byte <= 0xA5);
  const bool greek = byte >= 0xE0 && byte <= 0xEE && byte != 0xEC;
  return ascii || accented || greek;
}

std::string fold_letters(std::string_view text) {
  std::string out;
  fold_letters_into(text, out);
  return out;
}

void fold_letters_into(std::string_view text, std::string& out) {
  out.clear();
  for (char c : text) out += fold_letter(c);
}

std::string_view fold_letter(char c) {
  return kTables.folded[static_cast<unsigned char>(c)].text();
}

bool has_accented_letter(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return kTables.accented[static_cast<unsigned char>(c)]; });
}
