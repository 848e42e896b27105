#include "export/export_text.h"

#include <array>

#include "text/cp437.h"

namespace {
// Up to three bytes of UTF-8 for each byte, and how many.
struct Utf8 {
  std::array<char, 3> bytes;
  unsigned char length;
};

Utf8 utf8_of(unsigned char byte) {
  if (byte < 0x80) return {{static_cast<char>(byte)}, 1};
  const char32_t c = cp437_glyph(byte);
  if (c < 0x800) {
    return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
  }
  return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
           static_cast<char>(0x80 | (c & 0x3F))},
          3};
}

const std::array<Utf8, 256>& utf8_table() {
  static const std::array<Utf8, 256> table = [] {
    std::array<Utf8, 256> t{};
    for (int b = 0; b < 256; ++b)
      t[static_cast<std::size_t>(b)] = utf8_of(static_cast<unsigned char>(b));
    return t;
  }();
  return table;
}
}  // namespace

// A plain loop: the fields are a few letters, which the library's search
// for any of a set of characters takes longer to set out on.
std::string_view trimmed(std::string_view text) {
  std::size_t first = 0, end = text.size();
  while (first < end && text[first] == ' ') ++first;
  if (first == end) return {};
  while (text[end - 1] == ' ') --end;
  return text.substr(first, end - first);
}

char* write_export_text(char* out, std::string_view text) {
  const auto& table = utf8_table();
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0) break;
    if (b < 0x80) {
      *out++ = c;
    } else {
      const Utf8& u = table[b];
      for (unsigned char i = 0; i < u.length; ++i) *out++ = u.bytes[i];
    }
  }
  return out;
}

void append_export_text(std::string& out, std::string_view text) {
  const std::size_t size = out.size();
  out.resize(size + 3 * text.size());
  out.resize(static_cast<std::size_t>(write_export_text(out.data() + size, text) - out.data()));
}

std::string export_text(std::string_view text) {
  std::string out;
  append_export_text(out, text);
  return out;
}
