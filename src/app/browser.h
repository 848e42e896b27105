#pragma once

#include <optional>

#include "app/chooser.h"
#include "app/header_commands.h"
#include "app/other_years_screen.h"
#include "console/console.h"
#include "page/text_page.h"
#include "report/report_encoding.h"
#include "schedules/schedule_pages.h"
#include "store/file_system.h"

// What the shell keeps for the whole run beside the open database.
struct ShellState {
  ChooserMemory chooser;
  RememberedYear year;
  SchedulePages pages;
  // The page the browser's arrow keys scroll, one of `pages`; none until a
  // page of entries is drawn, and again after each database is closed.
  TextPage* installed = nullptr;
  // What every database operation of the run goes through.
  FileSystem* fs = &real_file_system();
  // The encoding the O and T commands write their reports in.
  ReportEncoding reports = ReportEncoding::cp437;
  // The working directory's entries and proposed links, for F6 in the
  // entry form, read again only when a database changed.
  FolderLinks links;
  // The page asked for in another screen, to be shown next: in the open
  // database, or in another, which the browser opens in its place.
  std::optional<PageRequest> go_to;
};

enum class BrowserEnd {
  kToChooser,   // ESC in the browser, or a rejected database left with a key
  kEndProgram,  // a rejected database left with ESC
};

// Opens the database at `paths`, runs the header browser until ESC and
// closes the database again; or until a page of another database is asked
// for in shell.go_to. It opens on shell.go_to's page, when one is asked for.
BrowserEnd run_browser(Console& con, const DatabasePaths& paths, ShellState& shell);
