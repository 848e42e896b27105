#pragma once

#include <string>
#include <string_view>

// The message of a command line the program cannot read (exit code 64),
// for `command` ("rolvane" or "rolvane VERB"): what was wrong, and where
// to look.
std::string usage_error_message(std::string_view command, std::string_view what);
