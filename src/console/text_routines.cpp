/*
 * Edits field text in place by counting and moving bytes, and breaks longer text into lines. Only
 * the space counts as blank, so a tab is text. Apart from fill_string, the in-place routines find
 * the end by the NUL, which must be there.
 */
#include "console/text_routines.h"

#include <cstring>

#include "console/cp437.h"

char* fill_string(char* buffer, int count, char ch) {
  std::memset(buffer, ch, static_cast<std::size_t>(count));
  buffer[count] = '\0';
  return buffer;
}

bool is_blank(const char* text) {
  return text[std::strspn(text, " ")] == '\0';
}

char* trim_right_unless_blank(char* text) {
  return is_blank(text) ? text : trim_right(text);
}

char* left_justify(char* text) {
  if (is_blank(text)) return text;
  const std::size_t length = std::strlen(text);
  const std::size_t lead = std::strspn(text, " ");
  // The two ranges may overlap, hence memmove. For "  AB" the length is 4 and the lead 2: "AB"
  // moves to the front and two spaces follow it.
  std::memmove(text, text + lead, length - lead);
  std::memset(text + length - lead, ' ', lead);
  return text;
}

char* capitalize_words(char* text) {
  bool word_start = true;
  for (char* p = text; *p != '\0'; ++p) {
    const char original = *p;
    // Case follows code page 437, whatever locale the terminal runs in.
    *p = word_start ? cp437_upper(original) : cp437_lower(original);
    word_start = original == ' ';
  }
  return text;
}

char* trim_right(char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') --length;
  text[length] = '\0';
  return text;
}

char* upper_case(char* text) {
  for (char* p = text; *p != '\0'; ++p) *p = cp437_upper(*p);
  return text;
}

bool split_at_width(int width, std::string& first, std::string& rest) {
  const auto w = static_cast<std::size_t>(width);
  if (rest.size() <= w) return false;
  const std::size_t space = rest.find_last_of(' ', w - 1);
  // A space at position 0 is passed over, as `first` would come out empty.
  if (space != std::string::npos && space >= 1) {
    first = rest.substr(0, space);
    rest.erase(0, space + 1);
  } else {
    first = rest.substr(0, w);
    rest.erase(0, w);
  }
  return true;
}
