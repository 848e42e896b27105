/*
 * Puts a failed write into words for the user by testing the error against the known causes in
 * turn, with the system's own message as the last resort.
 */
#include "store/write_failure.h"

#include <cerrno>

std::string write_failure_reason(std::error_code error) {
  // std::errc has no name for EDQUOT or ESTALE, so these are compared by raw value.
  if (error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
      error.value() == EDQUOT) {
    return "the disk is full";
  }
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
    return "permission denied";
  }
  if (error == std::errc::read_only_file_system) return "the database is read-only";
  if (error == std::errc::no_such_file_or_directory || error.value() == ESTALE) {
    return "the database's folder is gone";
  }
  return error.message();
}

std::string write_failure_text(std::string_view what, std::error_code error) {
  return "\a" + std::string(what) + ": " + write_failure_reason(error) + ".";
}
