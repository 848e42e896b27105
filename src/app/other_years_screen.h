#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"
#include "link/folder_links.h"
#include "store/file_system.h"

// A page the user asked to go to: header record `header_no` of the
// database `database` of the working directory.
struct PageRequest {
  std::string database;
  std::uint16_t header_no = 0;
};

// The screen "In other census years" for entry `entry` of the working
// directory's `links`: the entries of other years the user accepted as the
// same person and those the linker proposes, each with its year, place and
// page, and the fields of the one under the bar beside the entry's own.
// Accepting, rejecting and undoing a verdict each write the links file at
// once through `fs`, read anew first so that what another window judged is
// kept; a file that cannot be read or written is said so in a message box
// and nothing on the screen changes. Answers the page to go to when the
// user asks for one. The screen is left as the screen draws it.
std::optional<PageRequest> run_other_years_screen(Console& con, FileSystem& fs,
                                                  const FolderLinks& links, std::size_t entry);
