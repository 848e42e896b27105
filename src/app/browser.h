#pragma once

#include "app/chooser.h"
#include "console/console.h"
#include "console/grid_page.h"
#include "console/text_page.h"

// The pages the browser shows entries through. The view rectangle and the
// grid's position keep their values from one database to the next; the
// grid's cells and the installed page live as long as the open database.
struct BrowserPages {
  ViewRect view;
  GridPage grid;
  // The page the arrow keys scroll; without cells until a page is drawn.
  TextPage installed;
};

enum class BrowserEnd {
  kToChooser,   // ESC in the browser, or a rejected database left with a key
  kEndProgram,  // a rejected database left with ESC
};

// Opens the database at `paths`, runs the header browser until ESC and
// closes the database again.
BrowserEnd run_browser(Console& con, const DatabasePaths& paths, BrowserPages& pages);
