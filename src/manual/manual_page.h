#pragma once

#include <optional>
#include <string>
#include <string_view>

// The manual page made from its source, docs/rolvane.1.in: the page as
// written, with what the program's own tables say put in at their marks
// (@VERSION@, the export formats, the list of exit codes). Answers nothing
// when the source holds a mark that names none of them.
std::optional<std::string> manual_page(std::string_view source);
