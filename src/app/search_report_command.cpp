/*
 * Writes the search report behind a waiting notice and then tells the outcome in its place. The
 * command draws the notice, runs the write, has outcome_lines turn the answer into text and shows
 * that until a key is hit.
 */
#include "app/search_report_command.h"

#include <string>
#include <string_view>
#include <vector>

#include "console/kept_screen.h"
#include "console/message_box.h"
#include "search/search_report.h"

namespace {
// One rectangle serves both boxes, so that the outcome covers the waiting notice exactly.
constexpr Rect kBox{20, 10, 60, 15};

// The report is named as the file on disk is, so that the user can find it.
std::vector<std::string> outcome_lines(ReportOutcome outcome) {
  const std::string file = kSearchReportFile;
  switch (outcome) {
    case ReportOutcome::written:
      return {"     Copies of the records found\r\n", "     have been sent to the file\r\n",
              "           " + file + "\r\n", "      Hit any key to continue"};
    case ReportOutcome::not_created:
      return {"\a  Unable to open file " + file + "\r\n", "  for the new report: the old one\r\n",
              "  there is as it was\r\n", "      Hit any key to continue"};
    // This case leaves the switch for the return below it, so that the function ends in a return
    // whatever the value.
    case ReportOutcome::write_failed:
      break;
  }
  return {"\a  Writing to " + file + " failed:\r\n", "  the old report there is as it was\r\n\n",
          "      Hit any key to continue"};
}
}  // namespace

void search_report_command(Console& con, const OpenDatabase& db,
                           std::span<const std::uint16_t> results,
                           std::span<const std::uint16_t> result_position, FileSystem& fs,
                           ReportEncoding encoding) {
  const KeptScreen kept(con);
  con.set_box();
  draw_message_box(con, kBox, con.colours().highlight, {"\r\n            Please wait..."});
  // Brings the notice to the terminal before the write starts, so that the user sees it during the
  // wait.
  con.present();
  con.screen().set_full_window();
  const ReportOutcome outcome = write_search_report(db, results, result_position, fs, encoding);
  // Held in a local so that the text outlives the call that shows it.
  const std::vector<std::string> lines = outcome_lines(outcome);
  con.set_box();
  show_message_box(con, kBox, con.colours().highlight, {lines.begin(), lines.end()});
}
