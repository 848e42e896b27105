/*
 * Cuts a fixed-width field down to its text as a view into the record, without copying, so the
 * record must outlive the result.
 */
#include "cli/stored_text.h"

std::string_view stored_text(const std::uint8_t* record, std::size_t offset, std::size_t size) {
  const char* start = reinterpret_cast<const char*>(record) + offset;
  std::size_t length = 0;
  while (length < size && start[length] != '\0') ++length;
  std::string_view text(start, length);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}
