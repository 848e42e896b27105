#include <unistd.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/curses_terminal.h"

int main(int argc, char** argv) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::cerr << "rolvane: standard input and output must be a terminal\n";
    return 1;
  }
  try {
    CursesTerminal terminal;
    return run_program(terminal, std::vector<std::string>(argv + 1, argv + argc), std::cout,
                       std::cerr);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
