#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "store/file_system.h"
#include "store/new_database.h"
#include "store/open_database.h"

// Copies the found pages, in the order of `results`, into a new database in
// `made` (made in `parent`, and empty): header record 1 the empty header,
// the pages as records 2 onward, their entries page by page in slot order
// as person records 1 onward, with the slots and each entry's header_no
// renumbered to match, and their reserved bytes zero. Nothing else of the
// open database is copied, and nothing of it written. See
// write_new_database for what a failure leaves.
NewDatabaseOutcome write_split_database(FileSystem& fs, const OpenDatabase& db,
                                        std::span<const std::uint16_t> results,
                                        const DatabaseDirectory& parent, const MadeDirectory& made);
