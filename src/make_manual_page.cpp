/*
 * Reads the whole source, has manual_page fill in its marks and writes the result, with a
 * different exit status for each way this can fail.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "exit/exit_status.h"
#include "manual/manual_page.h"

// make_manual_page SOURCE PAGE: writes the manual page made from SOURCE.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_manual_page SOURCE PAGE\n";
    return kExitUsage;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "make_manual_page: " << argv[1] << ": cannot be read\n";
    return kExitNoInput;
  }
  std::stringstream source;
  source << in.rdbuf();
  const auto page = manual_page(source.str());
  if (!page) {
    std::cerr << "make_manual_page: " << argv[1] << ": a mark that names nothing\n";
    return kExitFailure;
  }
  // Opened only once the page is made: opening empties the file, and a bad source must not cost an
  // existing page.
  std::ofstream out(argv[2], std::ios::binary);
  out << *page;
  // Closing writes out what is still buffered, so that a late failure shows in the test below.
  out.close();
  if (!out) {
    std::cerr << "make_manual_page: " << argv[2] << ": cannot be written\n";
    return kExitIoError;
  }
  return kExitOk;
}
