/*
 * Converts code page 437 text byte by byte, plain bytes going straight through and the rest by way
 * of one helper. The appending form copies the plain beginning whole and hands over only what
 * follows it.
 */
#include "export/gedcom_text.h"

#include <algorithm>

#include "export/export_text.h"
#include "text/cp437.h"

namespace {
// The bytes of GEDCOM text for one byte that is not plain.
char* write_special(char* out, char c) {
  const auto b = static_cast<unsigned char>(c);
  // Must come before the glyph lookup, which would otherwise write a line break as a symbol.
  if (c == '\n' || c == '\r') {
    *out = ' ';
    return out + 1;
  }
  if (b >= 0x80) return write_export_text(out, std::string_view(&c, 1));
  const std::string glyph = cp437_to_utf8(std::string_view(&c, 1));
  return std::copy(glyph.begin(), glyph.end(), out);
}
}  // namespace

char* write_gedcom_text(char* out, std::string_view cp437) {
  for (const char c : cp437) {
    if (plain_gedcom_byte(c)) {
      *out++ = c;
    } else if (c == '\0') {
      break;
    } else {
      out = write_special(out, c);
    }
  }
  return out;
}

// Most fields are plain ASCII, copied as they are.
void append_gedcom_text(std::string& out, std::string_view cp437) {
  const auto special = std::find_if_not(cp437.begin(), cp437.end(), plain_gedcom_byte);
  out.append(cp437.begin(), special);
  if (special == cp437.end()) return;
  const std::string_view rest = cp437.substr(static_cast<std::size_t>(special - cp437.begin()));
  const std::size_t size = out.size();
  // Makes room for the worst case, then cuts back to what was written: for "A\x7FB" the two bytes
  // after "A" get six, use four, and leave five in all.
  out.resize(size + 3 * rest.size());
  out.resize(static_cast<std::size_t>(write_gedcom_text(out.data() + size, rest) - out.data()));
}

std::string gedcom_text(std::string_view cp437) {
  std::string text;
  append_gedcom_text(text, cp437);
  return text;
}
