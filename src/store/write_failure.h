#pragma once

#include <string>
#include <system_error>

// Why a write of the database's files failed, in words for a message box
// that begins "... could not be saved: ": "the disk is full", "permission
// denied", and so on; the system's own text for the rarer causes.
std::string write_failure_reason(std::error_code error);
