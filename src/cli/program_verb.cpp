/*
 * Enters the directory operand, if there is one, then runs the full-screen program with the
 * command line's switches turned into its arguments, and answers what it returns.
 */
#include "cli/program_verb.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "exit/exit_status.h"
#include "report/report_encoding.h"

int run_full_screen(const CommandLine& line, VerbContext& context) {
  if (!line.operands.empty()) {
    const std::string& directory = line.operands.front();
    if (::chdir(directory.c_str()) != 0) {
      context.err << "rolvane: " << directory << ": " << std::strerror(errno) << '\n';
      return kExitNoInput;
    }
  }
  // The directory is not passed on, being the working directory by now.
  std::vector<std::string> args;
  if (line.has("mono")) args.emplace_back("-mono");
  if (line.has("utf8-reports")) args.emplace_back(kUtf8ReportsArgument);
  return context.run_screen_program(args, context.out, context.err);
}
