#include "cli/run_command.h"

#include <cerrno>
#include <system_error>

#include "cli/help_text.h"
#include "exit/exit_status.h"
#include "exit/usage_error.h"

namespace {
// What went to standard output must have reached it: results lost to a
// full disk are a failure, not a success. A verb that failed already
// (export's own write errors among them) has told why.
int checked_output(const VerbSpec& verb, VerbContext& context, int code) {
  errno = 0;
  if (context.out.flush()) return code;
  const int why = errno;
  if (code != kExitOk && code != kExitFailure) return code;
  context.err << command_name(verb) << ": writing to standard output failed";
  if (why != 0) context.err << ": " << std::generic_category().message(why);
  context.err << '\n';
  return kExitIoError;
}

int run_parsed(std::span<const VerbSpec> verbs, const ParsedCommand& parsed, VerbContext& context) {
  const VerbSpec& verb = *parsed.line.verb;
  switch (parsed.action) {
    case ParsedCommand::Action::help:
      print_help(context.out, verbs, verb);
      return 0;
    case ParsedCommand::Action::version:
      print_version(context.out);
      return 0;
    case ParsedCommand::Action::usage_error:
      context.err << usage_error_message(command_name(verb), parsed.error);
      return kExitUsage;
    case ParsedCommand::Action::run:
      break;
  }
  return verb.run(parsed.line, context);
}
}  // namespace

int run_command(std::span<const VerbSpec> verbs, const ParsedCommand& parsed,
                VerbContext& context) {
  return checked_output(*parsed.line.verb, context, run_parsed(verbs, parsed, context));
}
