#pragma once

#include <string>
#include <string_view>
#include <system_error>

// Why a write of the database's files failed, in words for a message box
// that begins "... could not be saved: ": "the disk is full", "permission
// denied", and so on; the system's own text for the rarer causes.
std::string write_failure_reason(std::error_code error);

// The line of a notice that a write failed: a bell, `what` ("The page could
// not be saved"), a colon and the reason ("\aThe page could not be saved:
// the disk is full.").
std::string write_failure_text(std::string_view what, std::error_code error);
