/*
 * Parses the command line, turns away a verb that needs a terminal when input or output is
 * redirected, and leaves the rest to run_command.
 */
#include <unistd.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "cli/run_command.h"
#include "cli/verbs.h"
#include "console/curses_terminal.h"
#include "exit/exit_status.h"

int main(int argc, char** argv) {
  const ParsedCommand parsed =
      parse_command_line(verbs(), std::vector<std::string>(argv + 1, argv + argc));
  // The action is tested first, so the verb is looked at only for a command that is to run.
  const bool terminal_needed =
      parsed.action == ParsedCommand::Action::run && parsed.line.verb->needs_terminal;
  if (terminal_needed && (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))) {
    std::cerr << "rolvane: standard input and output must be a terminal\n";
    return kExitFailure;
  }
  VerbContext context{
      std::cout, std::cerr,
      [](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
        // Lives only as long as this call, so an error that reaches the handler below is printed
        // after the terminal object is destroyed.
        CursesTerminal terminal;
        return run_program(terminal, args, out, err);
      }};
  try {
    return run_command(verbs(), parsed, context);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return kExitFailure;
  }
}
