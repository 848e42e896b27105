#pragma once

#include <cstdarg>
#include <string>

// printf-style formatting into a std::string, for the program's fixed formats.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vformat_text(const char* format, va_list args);
