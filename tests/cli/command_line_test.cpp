/*
 * Tests the command line at three depths. A table of argument lists goes straight into
 * parse_command_line with the program's own verbs(); run_verb then runs whole verbs and compares
 * exit code, output and error text; run_binary last starts the built program through a shell. The
 * codes expected are 0 for help and version, 64 for a usage error and 66 for a database that
 * cannot be opened.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <array>
#include <string>
#include <vector>

#include "cli/verbs.h"
#include "verb_run.h"

namespace {
using Action = ParsedCommand::Action;

// One argument list, without the program's own name, and the parse expected of it. An empty verb
// stands for a command line that names none.
struct ParseCase {
  std::vector<std::string> args;
  Action action;
  std::string verb;
  // In ascending order of name, not as typed, because they are compared in sequence with the
  // parser's container: the long search case types --state first but lists county first.
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> operands;
  std::string error;
};

// A first word that is a verb is taken out of the operands, as with check; census is no verb and
// stays an operand. After -- even -odd is an operand, and so is a lone -. A value may be the next
// word or follow =, as in --state AL and --county=Madison.
const ParseCase kParseCases[] = {
    {{}, Action::run, "", {}, {}, ""},
    {{"census"}, Action::run, "", {}, {"census"}, ""},
    {{"-mono"}, Action::run, "", {{"mono", ""}}, {}, ""},
    {{"--mono", "census"}, Action::run, "", {{"mono", ""}}, {"census"}, ""},
    {{"census", "-mono"}, Action::run, "", {{"mono", ""}}, {"census"}, ""},
    {{"--", "-odd"}, Action::run, "", {}, {"-odd"}, ""},
    {{"-"}, Action::run, "", {}, {"-"}, ""},
    {{"a", "b"}, Action::usage_error, "", {}, {"a", "b"}, "extra operand 'b'"},
    {{"-m"}, Action::usage_error, "", {}, {}, "unrecognized option '-m'"},
    {{"--frob"}, Action::usage_error, "", {}, {}, "unrecognized option '--frob'"},
    {{"--mono=yes"}, Action::usage_error, "", {{"mono", ""}}, {}, "option '--mono' takes no value"},
    {{"--help"}, Action::help, "", {}, {}, ""},
    {{"census", "--version"}, Action::version, "", {}, {"census"}, ""},
    {{"check", "A", "B", "C"}, Action::run, "check", {}, {"A", "B", "C"}, ""},
    {{"check"}, Action::usage_error, "check", {}, {}, "missing operand DB..."},
    {{"check", "-mono", "A"}, Action::usage_error, "check", {}, {}, "unrecognized option '-mono'"},
    {{"check", "--help"}, Action::help, "check", {}, {}, ""},
    {{"search",   "DB",        "--state",     "AL",        "--county=Madison", "--page",
      "9",        "--surname", "SMYTH",       "--soundex", "--given",          "Jo",
      "--year",   "1850",      "--neighbors", "x",         "--notes",          "y",
      "--report", "r.txt",     "--split",     "NEW"},
     Action::run,
     "search",
     {{"county", "Madison"},
      {"given", "Jo"},
      {"neighbors", "x"},
      {"notes", "y"},
      {"page", "9"},
      {"report", "r.txt"},
      {"soundex", ""},
      {"split", "NEW"},
      {"state", "AL"},
      {"surname", "SMYTH"},
      {"year", "1850"}},
     {"DB"},
     ""},
    {{"search", "DB", "--state"},
     Action::usage_error,
     "search",
     {},
     {"DB"},
     "option '--state' requires a value"},
    {{"search", "--state", "AL"},
     Action::usage_error,
     "search",
     {{"state", "AL"}},
     {},
     "missing operand DB"},
    {{"search", "A", "B"}, Action::usage_error, "search", {}, {"A", "B"}, "extra operand 'B'"},
    {{"export", "csv", "DB", "-o", "out.csv", "--year=1880", "--bom"},
     Action::run,
     "export",
     {{"bom", ""}, {"o", "out.csv"}, {"year", "1880"}},
     {"csv", "DB"},
     ""},
    {{"export", "gedcom", "DB", "--gedcom", "5.5.1"},
     Action::run,
     "export",
     {{"gedcom", "5.5.1"}},
     {"gedcom", "DB"},
     ""},
    {{"export", "csv"},
     Action::usage_error,
     "export",
     {},
     {"csv"},
     "missing operand csv|gedcom|sqlite|xlsx DB..."},
    {{"export", "gedcom", "A", "B", "C"}, Action::run, "export", {}, {"gedcom", "A", "B", "C"}, ""},
    {{"export", "csv", "DB", "-o"},
     Action::usage_error,
     "export",
     {},
     {"csv", "DB"},
     "option '-o' requires a value"},
    {{"search", "DB", "--mono"},
     Action::usage_error,
     "search",
     {},
     {"DB"},
     "unrecognized option '--mono'"},
};

TEST(CommandLine, EveryVerbAndOption) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParsedCommand parsed = parse_command_line(verbs(), c.args);
    EXPECT_EQ(parsed.action, c.action);
    // The verb is dereferenced for every case, so the parser must set it even on a usage error and
    // when no verb was named, where its name is empty.
    EXPECT_EQ(parsed.line.verb->name, c.verb);
    EXPECT_EQ(parsed.error, c.error);
    // After a usage error only action, verb and message count; the options and operands collected
    // up to then are not compared.
    if (c.action == Action::usage_error) continue;
    // The vector takes the container's element type, whose key is const, so the expected pairs are
    // copied into that same type. The outer parentheses keep the commas between template arguments
    // from splitting the macro's arguments.
    EXPECT_EQ(std::vector(parsed.line.options.begin(), parsed.line.options.end()),
              (std::vector<std::pair<const std::string, std::string>>(c.options.begin(),
                                                                      c.options.end())));
    EXPECT_EQ(parsed.line.operands, c.operands);
  }
}

TEST(CommandLine, UsageErrorsAreOneLineAndExit64) {
  const VerbRun unknown = run_verb({"--frob"});
  EXPECT_EQ(unknown.code, 64);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err,
            "rolvane: unrecognized option '--frob'. Try 'rolvane --help' for more information.\n");
  const VerbRun missing = run_verb({"search", "DB", "--county"});
  EXPECT_EQ(missing.code, 64);
  EXPECT_EQ(missing.err,
            "rolvane search: option '--county' requires a value. Try 'rolvane "
            "search --help' for more information.\n");
}

// The values a verb refuses after the command line was read are usage
// errors like the parser's, in its words.
TEST(CommandLine, AVerbRefusingAValueSaysSoAsTheParserDoes) {
  // Here what is the text between the command's name and the closing hint. Three values just miss
  // their limits: ILL has 3 characters where 2 are allowed, NINELONGS has 9 where 8 are, and 1890
  // lies within 1790 to 1920 but is left out.
  const struct {
    std::vector<std::string> args;
    std::string what;
  } cases[] = {
      {{"export", "pdf", "DB"}, "unknown format 'pdf' (csv, gedcom, sqlite or xlsx)"},
      {{"export", "csv", "DB", "--year", "1890"},
       "'1890' is not a census year (1790 to 1920, no 1890)"},
      {{"export", "sqlite", "DB"}, "an SQLite database needs a file: -o FILE"},
      {{"search", "DB", "--state", "ILL"}, "--state: at most 2 characters"},
      {{"search", "DB", "--split", "NINELONGS"},
       "--split: a database name of 1 to 8 characters, without '/'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const VerbRun run = run_verb(c.args);
    const std::string command = "rolvane " + c.args.front();
    EXPECT_EQ(run.code, 64);
    EXPECT_EQ(run.err,
              command + ": " + c.what + ". Try '" + command + " --help' for more information.\n");
  }
}

TEST(CommandLine, HelpNamesEveryVerbAndOption) {
  const VerbRun help = run_verb({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(
      help.out.starts_with("Usage: rolvane [OPTION]... [DIR]\n"
                           "  or:  rolvane check DB...\n"
                           "  or:  rolvane search DB [OPTION]...\n"));
  for (const char* text : {"  -mono, --mono ", "      --help ", "      --version ", "  check DB...",
                           "  search DB ", "man rolvane"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
  const VerbRun search_help = run_verb({"search", "--help"});
  EXPECT_TRUE(search_help.out.starts_with("Usage: rolvane search DB [OPTION]...\n"));
  // Walking verbs() makes the test fail for an option that is added there but not to the help
  // text. The options of search must be in its own help too.
  for (const VerbSpec& verb : verbs()) {
    for (const OptionSpec& option : verb.options) {
      // A one-letter option is shown the short way only: -o FILE.
      const std::string shown = (option.name.size() == 1 ? "-" : "--") + std::string(option.name);
      EXPECT_NE(help.out.find(shown), std::string::npos) << option.name;
      if (verb.name == "search") {
        EXPECT_NE(search_help.out.find(shown), std::string::npos);
      }
    }
  }
}

// The built program, its standard input and output not a terminal.
struct BinaryRun {
  // The exit code, or -1 when the program did not exit by itself, as when a signal ended it.
  int code;
  std::string out;
};

// The arguments go into a shell command unquoted, so the shell splits them at spaces. Standard
// error is thrown away, which leaves only the code and the output to test.
BinaryRun run_binary(const std::string& args) {
  const std::string command = std::string(ROLVANE_BINARY) + " " + args + " </dev/null 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> block;
  // fread gives 0 at the end of the output, which ends the loop; reading that far before pclose
  // lets the program write all it has.
  while (const std::size_t n = std::fread(block.data(), 1, block.size(), pipe))
    out.append(block.data(), n);
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(CommandLine, HelpAndVersionNeedNoTerminal) {
  const BinaryRun version = run_binary("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_TRUE(version.out.starts_with("rolvane (ROLVANE) " ROLVANE_VERSION "\n")) << version.out;
  const BinaryRun help = run_binary("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: rolvane ")) << help.out;
  EXPECT_EQ(run_binary("--frob").code, 64);
  EXPECT_EQ(run_binary(".").code, 1);
  EXPECT_EQ(run_binary("check /nonexistent/DB").code, 66);
  EXPECT_EQ(run_binary("export csv /nonexistent/DB").code, 66);
  // This path is as missing as the one above, yet the code is 64 and not 66: the format is refused
  // before the database is opened.
  EXPECT_EQ(run_binary("export html /nonexistent/DB").code, 64);
}
}  // namespace
