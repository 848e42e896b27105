#include "app/output_command.h"

#include <string>
#include <string_view>

#include "console/message_box.h"
#include "report/record_output.h"

namespace {
// The box of the command's message, in the middle of the screen: two lines
// and the request for a key.
void show_message(Console& con, std::string_view first, std::string_view second) {
  con.set_box();
  show_message_box(con, {20, 10, 60, 14}, con.colours().highlight,
                   {first, second, "      Hit any key to continue"});
}

// The report is named as the file on disk is, so that the user can find it.
void tell(Console& con, ReportOutcome outcome) {
  const std::string file = kRecordReportFile;
  switch (outcome) {
    case ReportOutcome::written:
      return show_message(con, "   This record has been sent to the\r\n",
                          "         file " + file + "\r\n");
    case ReportOutcome::not_created:
      return show_message(con, "\a  Unable to open file " + file + ":\r\n",
                          "   the page has not been sent\r\n");
    case ReportOutcome::write_failed:
      return show_message(con, "\a  Writing to " + file + " failed:\r\n",
                          "   the page has not been added\r\n");
  }
}
}  // namespace

void output_record_command(Console& con, const OpenDatabase& db, std::uint16_t page, FileSystem& fs,
                           ReportEncoding encoding) {
  if (const std::optional<ReportOutcome> outcome = output_record(db, page, fs, encoding)) {
    tell(con, *outcome);
  } else {
    show_message(con, "\a     There is no page to print\r\n", "\r\n");
  }
}
