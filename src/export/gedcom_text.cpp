#include "export/gedcom_text.h"

#include "export/export_text.h"
#include "text/cp437.h"

namespace {
bool needs_care(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b < 0x20 && c != '\t') || b == 0x7F;
}
}  // namespace

void append_gedcom_text(std::string& text, std::string_view cp437) {
  cp437 = cp437.substr(0, cp437.find('\0'));
  std::size_t from = 0;
  while (from < cp437.size()) {
    std::size_t to = from;
    while (to < cp437.size() && !needs_care(cp437[to])) ++to;
    append_export_text(text, cp437.substr(from, to - from));
    if (to == cp437.size()) break;
    const char c = cp437[to];
    if (c == '\n' || c == '\r') {
      text += ' ';
    } else {
      text += cp437_to_utf8(cp437.substr(to, 1));
    }
    from = to + 1;
  }
}

std::string gedcom_text(std::string_view cp437) {
  std::string text;
  append_gedcom_text(text, cp437);
  return text;
}
