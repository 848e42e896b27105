/*
 * Edits text in place and cuts long strings into lines. The field routines first measure the text
 * up to its NUL or the field's end, then work on that part alone, so bytes behind a NUL keep their
 * values. Letter case comes from the code page 437 tables, not from the C library.
 */
#include "text/text_routines.h"

#include <algorithm>
#include <cstring>

#include "text/cp437.h"

char* fill_string(char* buffer, int count, char ch) {
  std::memset(buffer, ch, static_cast<std::size_t>(count));
  buffer[count] = '\0';
  return buffer;
}

namespace {
std::size_t text_length(std::span<const char> field) {
  return static_cast<std::size_t>(std::find(field.begin(), field.end(), '\0') - field.begin());
}

std::span<char> text_of(std::span<char> field) {
  return field.first(text_length(field));
}

std::size_t trimmed_length(std::span<const char> text) {
  std::size_t length = text.size();
  while (length > 0 && text[length - 1] == ' ') --length;
  return length;
}
}  // namespace

bool is_blank(std::span<const char> field) {
  const std::span<const char> text = field.first(text_length(field));
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

std::span<char> trim_right_unless_blank(std::span<char> field) {
  if (is_blank(field)) return field;
  const std::span<char> text = text_of(field);
  const std::size_t length = trimmed_length(text);
  // A text that fills its field with no trailing space gets no NUL, since field[length] would then
  // lie one past the end.
  if (length < text.size()) field[length] = '\0';
  return field;
}

std::span<char> left_justify(std::span<char> field) {
  if (is_blank(field)) return field;
  const std::span<char> text = text_of(field);
  const auto lead = std::find_if(text.begin(), text.end(), [](char c) { return c != ' '; });
  std::fill(std::rotate(text.begin(), lead, text.end()), text.end(), ' ');
  return field;
}

std::span<char> capitalize_words(std::span<char> field) {
  bool word_start = true;
  for (char& c : text_of(field)) {
    const char original = c;
    // Case follows code page 437, whatever locale the terminal runs in.
    c = word_start ? cp437_upper(original) : cp437_lower(original);
    word_start = original == ' ';
  }
  return field;
}

char* trim_right(char* text) {
  text[trimmed_length(std::span<const char>(text, std::strlen(text)))] = '\0';
  return text;
}

std::span<char> upper_case(std::span<char> field) {
  for (char& c : text_of(field)) c = cp437_upper(c);
  return field;
}

bool split_at_width(int width, std::string& first, std::string& rest) {
  const auto w = static_cast<std::size_t>(width);
  if (rest.size() <= w) return false;
  // For width 5, "AB CD EF" is searched backwards from position 4 and splits at 2 into "AB" and
  // "CD EF". A space at position 0 does not count, as it would leave `first` empty.
  const std::size_t space = rest.find_last_of(' ', w - 1);
  if (space != std::string::npos && space >= 1) {
    first = rest.substr(0, space);
    rest.erase(0, space + 1);
  } else {
    first = rest.substr(0, w);
    rest.erase(0, w);
  }
  return true;
}
