#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal.h"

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

// Opens the terminal for a verb that draws on one; main decides from the
// verb whether one is opened at all.
using TerminalOpener = std::function<std::unique_ptr<Terminal>()>;

struct VerbContext {
  std::ostream& out;
  std::ostream& err;
  TerminalOpener open_terminal;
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
