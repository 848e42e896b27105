#include "verb_run.h"

#include <sstream>

#include "cli/run_command.h"
#include "cli/verbs.h"

VerbRun run_verb(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  VerbContext context{out, err, [] { return std::unique_ptr<Terminal>(); }};
  const int code = run_command(verbs(), parse_command_line(verbs(), args), context);
  return {code, out.str(), err.str()};
}
