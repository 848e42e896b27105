#include "console/console.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

void Console::present() {
  for (int bells = screen_.take_bells(); bells > 0; --bells) terminal_.bell();
  terminal_.present(screen_);
}

int Console::read_key() {
  present();
  if (pushed_back_) return *std::exchange(pushed_back_, std::nullopt);
  return terminal_.read_key();
}

bool Console::key_waiting() {
  return pushed_back_.has_value() || terminal_.key_waiting();
}

void Console::discard_waiting_keys() {
  pushed_back_.reset();
  while (terminal_.key_waiting()) terminal_.read_key();
}

void Console::write_at(int column, int row, std::string_view text) {
  screen_.goto_xy(column, row);
  screen_.write(text);
}

void Console::write_glyphs_at(int column, int row, std::string_view text) {
  screen_.goto_xy(column, row);
  screen_.write_glyphs(text);
}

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
