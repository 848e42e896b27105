/*
 * Takes one search from the criteria form through scan and sort to the result screen. A cancelled
 * form returns before the scan and leaves the bars alone; the other two ways out put the browser's
 * bars back through leave_search.
 */
#include "app/search_command.h"

#include "app/browser_screen.h"
#include "app/criteria_window.h"
#include "search/header_scan.h"
#include "search/prepared_criteria.h"
#include "search/result_order.h"

namespace {
// The browser's own bars in place of those of the search.
void leave_search(Console& con) {
  show_browser_status_line(con);
  con.set_normal();
  draw_browser_command_bar(con);
}
}  // namespace

void search_command(Console& con, OpenDatabase& db, ReportEncoding reports,
                    const ShowHeader& show_header) {
  CriteriaWindow window(con);
  const SearchCriteria criteria = window.ask();
  if (cancel_requested(criteria)) {
    window.close();
    return;
  }
  window.show_searching();
  con.present();
  std::vector<std::uint16_t> results = scan_headers(db, prepare_criteria(criteria));
  window.clear_progress_row();
  if (results.empty()) {
    window.show_no_matches();
    window.close();
    leave_search(con);
    return;
  }
  window.show_sorting();
  con.present();
  // browse_results needs a list that is sorted and not empty: the early return above and this sort
  // see to both.
  sort_results(db.header_file, results);
  window.close();
  browse_results(con, db, results, reports, show_header);
  leave_search(con);
}
