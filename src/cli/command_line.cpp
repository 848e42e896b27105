/*
 * Turns an argument list into a ParsedCommand: it picks the verb, lets ArgumentReader sort the
 * remaining arguments into options and operands, then checks the operand count against the verb's
 * limits. The action begins as run and doubles as the stop signal: once it changes, reading ends
 * and the operands are not counted. CommandLine::value later looks up what the reader stored.
 */
#include "cli/command_line.h"

#include <algorithm>

std::optional<std::string> CommandLine::value(std::string_view name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return found->second;
}

namespace {
// The pointer returned is into the caller's table and ends up in CommandLine::verb, so the table
// must outlive the parsed command.
const VerbSpec* find_verb(std::span<const VerbSpec> verbs, std::string_view name) {
  const auto found =
      std::find_if(verbs.begin(), verbs.end(), [&](const VerbSpec& v) { return v.name == name; });
  return found == verbs.end() ? nullptr : &*found;
}

const OptionSpec* find_option(const VerbSpec& verb, std::string_view name, bool single_dash) {
  for (const OptionSpec& option : verb.options) {
    if (option.name == name && (!single_dash || option.single_dash_too)) return &option;
  }
  return nullptr;
}

// Reads the argument list of one verb into `parsed`, stopping at the first
// fault.
class ArgumentReader {
 public:
  ArgumentReader(const VerbSpec& verb, ParsedCommand& parsed) : verb_(verb), parsed_(parsed) {
    parsed_.line.verb = &verb;
  }

  void read(std::span<const std::string> args);

 private:
  // Answers how many arguments the option took.
  std::size_t read_option(std::span<const std::string> args);
  void fail(std::string message);

  const VerbSpec& verb_;
  ParsedCommand& parsed_;
};

void ArgumentReader::fail(std::string message) {
  parsed_.action = ParsedCommand::Action::usage_error;
  parsed_.error = std::move(message);
}

std::size_t ArgumentReader::read_option(std::span<const std::string> args) {
  const std::string& arg = args.front();
  // read passes on only arguments of two or more characters that start with a dash, so arg[1]
  // exists.
  const bool single_dash = arg[1] != '-';
  const std::string_view body = std::string_view(arg).substr(single_dash ? 1 : 2);
  const std::size_t equals = body.find('=');
  const std::string_view name = body.substr(0, equals);
  // The option with its own dashes but without its value, for messages: `--state=ST` has the body
  // `state=ST`, which leaves `--` to put before `state`.
  const std::string as_typed = arg.substr(0, arg.size() - body.size()) + std::string(name);
  const OptionSpec* option = find_option(verb_, name, single_dash);
  if (option == nullptr) {
    fail("unrecognized option '" + arg + "'");
    return 1;
  }
  if (option->value_name.empty()) {
    if (equals != std::string_view::npos) fail("option '" + as_typed + "' takes no value");
    parsed_.line.options[std::string(name)] = "";
    return 1;
  }
  if (equals != std::string_view::npos) {
    parsed_.line.options[std::string(name)] = std::string(body.substr(equals + 1));
    return 1;
  }
  if (args.size() < 2) {
    fail("option '" + as_typed + "' requires a value");
    return 1;
  }
  // The next argument is the value whatever it looks like, even `--` or `--help`. An option given
  // twice keeps its last value.
  parsed_.line.options[std::string(name)] = args[1];
  return 2;
}

void ArgumentReader::read(std::span<const std::string> args) {
  bool options_ended = false;
  while (!args.empty() && parsed_.action == ParsedCommand::Action::run) {
    const std::string& arg = args.front();
    std::size_t taken = 1;
    // A lone `-` and an empty argument count as operands, as does everything after `--`.
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      parsed_.line.operands.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help") {
      parsed_.action = ParsedCommand::Action::help;
    } else if (arg == "--version") {
      parsed_.action = ParsedCommand::Action::version;
    } else {
      taken = read_option(args);
    }
    args = args.subspan(taken);
  }
}
}  // namespace

ParsedCommand parse_command_line(std::span<const VerbSpec> verbs,
                                 const std::vector<std::string>& args) {
  ParsedCommand parsed;
  std::span<const std::string> rest(args);
  const VerbSpec* verb = rest.empty() ? nullptr : find_verb(verbs, rest.front());
  // An empty first argument matches the default verb's empty name, but it is not consumed as a
  // verb: it stays in the list and becomes an operand.
  if (verb != nullptr && !verb->name.empty()) {
    rest = rest.subspan(1);
  } else {
    // The table must hold a verb with an empty name, as the result is dereferenced below without a
    // test.
    verb = find_verb(verbs, "");
  }
  ArgumentReader(*verb, parsed).read(rest);
  if (parsed.action != ParsedCommand::Action::run) return parsed;
  const std::size_t count = parsed.line.operands.size();
  if (count < verb->least_operands) {
    parsed.action = ParsedCommand::Action::usage_error;
    parsed.error = "missing operand " + std::string(verb->operands);
  } else if (count > verb->most_operands) {
    parsed.action = ParsedCommand::Action::usage_error;
    // The index of the first surplus operand equals the limit: with at most 2 allowed and 3 given,
    // operands[2] is reported.
    parsed.error = "extra operand '" + parsed.line.operands[verb->most_operands] + "'";
  }
  return parsed;
}
