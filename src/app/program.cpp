#include "app/program.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "app/browser.h"
#include "app/chooser.h"
#include "app/sign_off.h"
#include "app/unfinished_databases.h"
#include "console/colour_scheme.h"
#include "console/console.h"
#include "console/program_exit.h"
#include "store/database_file.h"
#include "text/cp437.h"

namespace {
// A terminal gives no way to read the attribute in force: light grey on
// black is what a console starts with.
constexpr int kStartAttribute = 7;

// The database of a page asked for in another, which the chooser then
// offers first; else the one the user chooses.
std::optional<DatabasePaths> next_database(Console& con, ShellState& shell) {
  if (!shell.go_to) return choose_database(con, shell.chooser, *shell.fs);
  shell.chooser.name = shell.go_to->database;
  return DatabasePaths{header_file_path(shell.go_to->database),
                       person_file_path(shell.go_to->database)};
}

void database_loop(Console& con, FileSystem& fs, ReportEncoding reports) {
  ShellState shell;
  shell.fs = &fs;
  shell.reports = reports;
  clear_unfinished_databases(con, fs);
  while (auto paths = next_database(con, shell)) {
    if (run_browser(con, *paths, shell) == BrowserEnd::kEndProgram) return;
  }
}

void exit_sequence(Console& con) {
  Screen& screen = con.screen();
  screen.set_full_window();
  screen.set_attribute(kStartAttribute);
  screen.clear_window();
  con.goto_xy(1, 4);
  screen.set_attribute((kStartAttribute & 0xF0) | (con.colours().highlight & 0x0F));
  con.write(sign_off_line());
  con.write("\r\n");
  screen.set_attribute(kStartAttribute);
  con.present();
}

// The message of a fatal end as one line of UTF-8, without its bells and
// line breaks.
std::string message_line(const std::string& message) {
  std::string plain;
  for (char c : message) {
    if (c == '\n' || c == '\r') {
      if (!plain.empty() && plain.back() != ' ') plain += ' ';
    } else if (c != '\a') {
      plain += c;
    }
  }
  while (!plain.empty() && plain.back() == ' ') plain.pop_back();
  while (!plain.empty() && plain.front() == ' ') plain.erase(plain.begin());
  return cp437_to_utf8(plain);
}

// The end of a fatal path: the terminal back as it was, then the message.
int end_fatally(Console& con, const ProgramExit& end, std::ostream& err) {
  con.present();
  con.terminal().restore();
  if (!end.message().empty()) err << message_line(end.message()) << '\n';
  if (end.code() == kExitAbnormal) err << "Abnormal program termination\n";
  return end.code();
}
}  // namespace

int run_program(Terminal& terminal, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err) {
  return run_program(terminal, args, out, err, real_file_system());
}

int run_program(Terminal& terminal, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err, FileSystem& fs) {
  const ColourScheme colours = choose_colour_scheme(
      args.empty() ? std::string() : args.front(), terminal.has_colours(), std::getenv("NO_COLOR"));
  const ReportEncoding reports = std::ranges::find(args, kUtf8ReportsArgument) != args.end()
                                     ? ReportEncoding::utf8
                                     : ReportEncoding::cp437;
  Console con(terminal, colours);
  try {
    con.set_normal();
    database_loop(con, fs, reports);
    exit_sequence(con);
  } catch (const std::bad_alloc&) {
    con.write_plain("\aNot enough memory");
    return end_fatally(con, ProgramExit(kExitFailure, "Not enough memory"), err);
  } catch (const ProgramExit& end) {
    return end_fatally(con, end, err);
  }
  terminal.restore();
  out << cp437_to_utf8(sign_off_line()) << '\n';
  return 0;
}
