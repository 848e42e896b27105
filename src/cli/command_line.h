#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command line: a verb, its options and its operands. Options are long
// (`--state ST`, `--state=ST`); an option may also be written with one dash
// where its users have always done so (`-mono`). `--` ends the options.

struct OptionSpec {
  std::string_view name;        // without the dashes
  std::string_view value_name;  // empty for an option that takes no value
  std::string_view help;
  bool single_dash_too = false;
};

struct VerbSpec;

struct CommandLine {
  const VerbSpec* verb = nullptr;
  // The options given, by name; an option without a value maps to "".
  std::map<std::string, std::string, std::less<>> options;
  std::vector<std::string> operands;

  bool has(std::string_view name) const { return options.find(name) != options.end(); }
  // The value of an option given with one.
  std::optional<std::string> value(std::string_view name) const;
};

// The full-screen program on a terminal of its own with the program's
// arguments, answering its exit code. The verbs reach no screen: main, which
// alone links the screens, passes the program in, and decides from the verb
// whether it runs at all.
using ScreenProgram =
    std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)>;

struct VerbContext {
  std::ostream& out;
  std::ostream& err;
  ScreenProgram run_screen_program;
};

struct VerbSpec {
  std::string_view name;  // empty for the full-screen program, the default verb
  std::string_view operands;
  std::size_t least_operands;
  std::size_t most_operands;
  std::string_view summary;
  std::span<const OptionSpec> options;
  bool needs_terminal;
  int (*run)(const CommandLine& line, VerbContext& context);
};

struct ParsedCommand {
  enum class Action { run, help, version, usage_error };
  Action action = Action::run;
  CommandLine line;
  std::string error;  // for a usage error: what was wrong, one line
};

// A verb is the first argument when it names one; otherwise the arguments
// belong to the default verb.
ParsedCommand parse_command_line(std::span<const VerbSpec> verbs,
                                 const std::vector<std::string>& args);
