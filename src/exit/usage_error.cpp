/*
 * Joins command and complaint into one line, so `what` comes without its own full stop.
 */
#include "exit/usage_error.h"

std::string usage_error_message(std::string_view command, std::string_view what) {
  std::string message(command);
  message += ": ";
  message += what;
  message += ". Try '";
  message += command;
  message += " --help' for more information.\n";
  return message;
}
