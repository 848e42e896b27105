#pragma once

#include "app/chooser.h"
#include "console/console.h"
#include "store/open_database.h"

// The browser's D command. In a box over the middle of the screen it asks
// whether the current page is to go; Y or y writes both files anew without
// the page and its entries (delete_current_header) and opens them once
// more. Answers 1 when there is nothing to delete (only the scratch header),
// otherwise 0, confirmed or not. The screen is as it was afterwards; the
// caller shows current_header anew, which is the page that followed the
// deleted one, or the new last page.
int delete_header(Console& con, OpenDatabase& db, const DatabasePaths& paths);
