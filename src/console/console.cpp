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

bool Console::key_waiting() { return pushed_back_.has_value() || terminal_.key_waiting(); }

void Console::discard_waiting_keys() {
  pushed_back_.reset();
  while (terminal_.key_waiting()) terminal_.read_key();
}

void Console::write_at(int column, int row, std::string_view text) {
  screen_.goto_xy(column, row);
  screen_.write(text);
}

std::string format_text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(out.data(), out.size() + 1, format, args);
  va_end(args);
  return out;
}
