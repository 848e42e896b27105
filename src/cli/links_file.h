#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "link/kept_links.h"

// The links file `--links` names, or the one of the data folder holding
// `database`.
std::filesystem::path links_file_of(const CommandLine& line, const std::string& database);

// The links file of several databases: the one --links names, or the one
// of the data folder they share; nothing when they lie in different
// folders and none is named, since which folder's verdicts hold is the
// user's to say.
std::optional<std::filesystem::path> shared_links_file(const CommandLine& line,
                                                       std::span<const std::string> databases);

// The usage error of databases of different folders without --links.
inline constexpr std::string_view kLinksOfDifferentFolders =
    "the databases lie in different folders: name their links with --links FILE";

// The links the user judged, or nothing when they cannot be read, having
// said why on `err` after `who` ("rolvane link: "). A missing file holds
// none.
std::optional<KeptLinks> judged_links(const std::filesystem::path& file, std::string_view who,
                                      std::ostream& err);
