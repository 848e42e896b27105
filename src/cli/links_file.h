#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "link/kept_links.h"

// The links file `--links` names, or the one of the data folder holding
// `database`.
std::filesystem::path links_file_of(const CommandLine& line, const std::string& database);

// The links the user judged, or nothing when they cannot be read, having
// said why on `err` after `who` ("rolvane link: "). A missing file holds
// none.
std::optional<KeptLinks> judged_links(const std::filesystem::path& file, std::string_view who,
                                      std::ostream& err);
