#include "app/sign_off.h"

#include <array>
#include <cstddef>

namespace {
constexpr unsigned char kScramble = 0x5A;

// The text is kept scrambled in the program's data, so that it cannot be
// found or patched with a plain text search of the binary.
template <std::size_t N>
constexpr std::array<unsigned char, N> scramble(const char (&text)[N]) {
  std::array<unsigned char, N> out{};
  for (std::size_t i = 0; i + 1 < N; ++i) out[i] = static_cast<unsigned char>(text[i]) ^ kScramble;
  out[N - 1] = 0;  // the end stays a zero byte
  return out;
}

constexpr auto kScrambled =
    scramble("ROLVANE census transcriptions - thank you, and good searching.");
}  // namespace

std::string sign_off_line() {
  std::string line;
  for (std::size_t i = 0; i < kScrambled.size() && kScrambled[i] != 0; ++i) {
    line += static_cast<char>(kScrambled[i] ^ kScramble);
  }
  return line;
}
