#pragma once

#include "store/database_rewrite.h"
#include "store/open_database.h"

// Writes both files of the open database anew without one page: the header
// record `page` and the entries it names. Headers before it keep
// their numbers, those after it move down by one; the person file holds the
// entries of the remaining pages, page by page and within a page in slot
// order, numbered from 1, with every slot and header_no renumbered to match.
// The new files are made in db.directory through db.fs.
//
// The new files replace the old ones as DatabaseRewrite does, so that a
// failure or a crash at any step leaves the old pair or the new pair.
// Answers which of the two the database now is, and sets header_count and
// person_count to match. Both files of `db` are closed on return; the caller
// opens them once more in db.directory.
//
// Only a page can be deleted: with `page` outside 2..header_count nothing is
// written and the answer is `unchanged`.
RewriteOutcome delete_page(OpenDatabase& db, std::uint16_t page);
