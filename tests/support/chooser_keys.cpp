/*
 * Builds key scripts that step down the chooser to database n, counted from 0.
 */
#include "app/chooser.h"
#include "console/keys.h"
#include "support/program_fixture.h"

std::vector<int> to_database(std::size_t n) {
  return std::vector<int>(kChooserFirstDatabase + n, key::kDown);
}

std::vector<int> open_database(std::size_t n) {
  return then(to_database(n), {key::kEnter});
}
