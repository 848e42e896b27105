#pragma once

#include <string>

// The line with which the program takes its leave, unscrambled.
std::string sign_off_line();
