/*
 * Turns a failed outcome into message box text: each of the two files that could not be created
 * has its own wording, and the other outcomes share the general one.
 */
#include "app/new_database_failure.h"

std::string new_database_failure_text(NewDatabaseOutcome outcome, std::string_view nothing_done) {
  const std::string done(nothing_done);
  switch (outcome) {
    case NewDatabaseOutcome::header_file_not_created:
      return "\aUnable to open file for new headers.\r\n" + done + "\r\n";
    case NewDatabaseOutcome::person_file_not_created:
      return "\aUnable to open file for new people.\r\n" + done + "\r\n";
    case NewDatabaseOutcome::write_failed:
    case NewDatabaseOutcome::written:
      break;
  }
  return "\aThe new database could not be\r\nwritten. " + done + "\r\n";
}
