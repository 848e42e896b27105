#pragma once

#include "app/chooser.h"
#include "console/console.h"
#include "store/open_database.h"

// The browser's D command. In a box over the middle of the screen it asks
// whether header record `page` is to go; Y or y writes both files anew
// without the page and its entries (delete_page) and opens them once more.
// Answers 1 when there is nothing to delete (only the scratch header),
// otherwise 0, confirmed or not. The screen is as it was afterwards; the
// caller shows the page now numbered `page` (the one that followed the
// deleted one) or, past the end, the new last page.
int delete_header(Console& con, OpenDatabase& db, std::uint16_t page, const DatabasePaths& paths);
