/*
 * Writes the help and version texts. Help is built from the same verb and option tables for the
 * program and for its verbs; the entry with an empty name stands for the program itself and gets
 * the long form, which also lists the verbs, their options and the exit codes. Entries of every
 * list pass through one function that keeps the help texts in a column.
 */
#include "cli/help_text.h"

#include <iterator>
#include <string>

#include "exit/exit_status.h"
#include "schedules/census_years.h"

namespace {
constexpr std::size_t kHelpColumn = 28;

// The program takes its options before the operands, a verb after them; without options of its
// own, neither shows the mark.
std::string usage_of(const VerbSpec& verb) {
  std::string usage = command_name(verb);
  if (!verb.options.empty() && verb.name.empty()) usage += " [OPTION]...";
  usage += ' ';
  usage += verb.operands;
  if (!verb.options.empty() && !verb.name.empty()) usage += " [OPTION]...";
  return usage;
}

void print_entry(std::ostream& out, std::string entry, std::string_view help) {
  entry.insert(0, "  ");
  // An entry needs two blanks before the help column, or it gets a line to itself and the help
  // starts on the next. With the indent, 24 characters make 26 and just fit; 25 do not.
  if (entry.size() + 2 > kHelpColumn) {
    out << entry << '\n';
    entry.clear();
  }
  // After the clear above this yields a line of blanks up to the column.
  entry.resize(kHelpColumn, ' ');
  out << entry << help << '\n';
}

void print_option(std::ostream& out, const OptionSpec& option) {
  // A one-letter option is written only the short way, as -o FILE.
  if (option.name.size() == 1) {
    std::string entry = "-" + std::string(option.name);
    if (!option.value_name.empty()) entry += " " + std::string(option.value_name);
    return print_entry(out, entry, option.help);
  }
  std::string entry = option.single_dash_too ? "-" + std::string(option.name) + ", " : "    ";
  entry += "--";
  entry += option.name;
  if (!option.value_name.empty()) entry += "=" + std::string(option.value_name);
  print_entry(out, entry, option.help);
}

void print_options(std::ostream& out, const VerbSpec& verb) {
  out << "\nOptions:\n";
  for (const OptionSpec& option : verb.options) print_option(out, option);
  // These two are in no option table, so they are added to each list here.
  print_entry(out, "    --help", "display this help and exit");
  print_entry(out, "    --version", "output version information and exit");
}

// One line a code, its number in a column of two, the last line ending the
// sentence.
void print_exit_statuses(std::ostream& out) {
  out << "\nExit status:\n";
  for (const ExitStatus& status : kExitStatuses) {
    std::string code = std::to_string(status.code);
    // Pads a one-digit code, 1 becoming "1 "; a code of three digits would be cut to two.
    code.resize(2, ' ');
    out << ' ' << code << " if " << status.help
        << (&status == std::end(kExitStatuses) - 1 ? ".\n" : ",\n");
  }
}

void print_program_help(std::ostream& out, std::span<const VerbSpec> verbs,
                        const VerbSpec& program) {
  out << "Usage: " << usage_of(program) << '\n';
  for (const VerbSpec& verb : verbs) {
    // The program is recognised by address, so `program` must be the element of `verbs` itself; a
    // copy would leave the program listed among its own verbs.
    if (&verb != &program) out << "  or:  " << usage_of(verb) << '\n';
  }
  out << "Transcribe the pages of the US federal census (" << census_year_span()
      << ") into small\n"
         "databases, and browse, search and print them. Without a verb, work\n"
         "full-screen on the databases in DIR (default: the current directory);\n"
         "a terminal of at least 80 columns and 25 rows is needed.\n";
  print_options(out, program);
  out << "\nVerbs (they need no terminal):\n";
  for (const VerbSpec& verb : verbs) {
    if (&verb != &program) {
      print_entry(out, std::string(verb.name) + " " + std::string(verb.operands), verb.summary);
    }
  }
  for (const VerbSpec& verb : verbs) {
    // A verb without options of its own gets no section, although it still takes --help.
    if (&verb == &program || verb.options.empty()) continue;
    out << "\nOptions of " << verb.name << ":\n";
    for (const OptionSpec& option : verb.options) print_option(out, option);
  }
  out << "\n'rolvane VERB --help' shows the help of a verb.\n";
  print_exit_statuses(out);
}

void print_verb_help(std::ostream& out, const VerbSpec& verb) {
  out << "Usage: " << usage_of(verb) << '\n';
  std::string summary(verb.summary);
  // The summary must begin with a lowercase ASCII letter, as the arithmetic turns 'd' into 'D' but
  // would garble a capital or a digit.
  summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
  out << summary << ".\n";
  print_options(out, verb);
}
}  // namespace

std::string command_name(const VerbSpec& verb) {
  return verb.name.empty() ? "rolvane" : "rolvane " + std::string(verb.name);
}

void print_help(std::ostream& out, std::span<const VerbSpec> verbs, const VerbSpec& verb) {
  if (verb.name.empty()) {
    print_program_help(out, verbs, verb);
  } else {
    print_verb_help(out, verb);
  }
  out << "\nFull documentation: man rolvane (the manual page rolvane(1))\n";
}

void print_version(std::ostream& out) {
  // The version is joined to its neighbours at compile time, so the macro must be a string
  // literal.
  out << "rolvane (ROLVANE) " ROLVANE_VERSION
         "\n"
         "Copyright (C) 2026 the ROLVANE developers.\n"
         "License MIT: <https://opensource.org/license/mit>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}
