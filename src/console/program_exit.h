#pragma once

#include <stdexcept>
#include <string>

#include "exit/exit_status.h"

// Thrown wherever the program must end: the run function catches it, restores
// the terminal, writes `message` to standard error and returns `code`.
// Nothing below the run function calls exit().
class ProgramExit : public std::runtime_error {
 public:
  explicit ProgramExit(int code, std::string message = {})
      : std::runtime_error(message), code_(code), message_(std::move(message)) {}
  int code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  int code_;
  std::string message_;
};
