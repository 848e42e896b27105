/*
 * Runs a command line against the verb table with both output streams captured as strings, and
 * fails the calling test if the command starts the full-screen program.
 */
#include "verb_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/run_command.h"
#include "cli/verbs.h"

VerbRun run_verb(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  VerbContext context{out, err, [](const std::vector<std::string>&, std::ostream&, std::ostream&) {
                        ADD_FAILURE() << "the full-screen program ran without a terminal";
                        return 1;
                      }};
  const int code = run_command(verbs(), parse_command_line(verbs(), args), context);
  return {code, out.str(), err.str()};
}
