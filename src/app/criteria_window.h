#pragma once

#include <vector>

#include "console/console.h"
#include "page/cell.h"
#include "search/search_criteria.h"

// The framed window of the search over the browser screen: the criteria
// form, then the progress of the scan and the sort in its Cancel row. The
// cells under it are kept from the start and put back by close().
class CriteriaWindow {
 public:
  explicit CriteriaWindow(Console& con);

  // Runs the form from blank criteria until F7.
  SearchCriteria ask();

  void show_searching();
  // Clears the row of the progress texts, the Cancel label with it.
  void clear_progress_row();
  void show_sorting();
  // The window's message that nothing matched; waits for ENTER.
  void show_no_matches();

  // The screen as it was before the window; full-screen window, normal
  // colour, cursor at the bottom right.
  void close();

 private:
  Console& con_;
  std::vector<Cell> kept_;
};
