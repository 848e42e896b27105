#include "text/format_text.h"

#include <cstdio>

std::string format_text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = vformat_text(format, args);
  va_end(args);
  return out;
}

// Most texts fit the buffer on the stack and are formatted once; only a
// longer one is formatted again into its own string.
std::string vformat_text(const char* format, va_list args) {
  char buffer[512];
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (length <= 0) return {};
  const auto size = static_cast<std::size_t>(length);
  if (size < sizeof buffer) return std::string(buffer, size);
  std::string out(size, '\0');
  std::vsnprintf(out.data(), size + 1, format, args);
  return out;
}
