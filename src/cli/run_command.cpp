#include "cli/run_command.h"

#include "cli/exit_codes.h"
#include "cli/help_text.h"

int run_command(std::span<const VerbSpec> verbs, const ParsedCommand& parsed,
                VerbContext& context) {
  const VerbSpec& verb = *parsed.line.verb;
  switch (parsed.action) {
    case ParsedCommand::Action::help:
      print_help(context.out, verbs, verb);
      return 0;
    case ParsedCommand::Action::version:
      print_version(context.out);
      return 0;
    case ParsedCommand::Action::usage_error:
      context.err << command_name(verb) << ": " << parsed.error << ". Try '" << command_name(verb)
                  << " --help' for more information.\n";
      return kExitUsage;
    case ParsedCommand::Action::run:
      break;
  }
  return verb.run(parsed.line, context);
}
