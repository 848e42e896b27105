#pragma once

#include <ostream>
#include <span>
#include <string>

// Writes the texts word-wrapped into two columns of `width` (> 6) characters
// with four spaces between them, each output line ending in a report line
// end. A text longer than the column breaks at a space; its continuation
// lines are indented by six spaces, and the right column never begins with
// one of them.
void print_two_columns(std::span<const std::string> texts, int width, std::ostream& out);
