#pragma once

#include <cstddef>
#include <string>

#include "compare/arbitration.h"
#include "console/console.h"

enum class ArbitrationEnd {
  write,  // every difference is settled: the new database is to be written
  leave,  // ESC, and the user said so
};

// The arbitration screen: the page a difference lies on, shown as the
// browser shows it with the entry in question marked, and A's and B's
// values side by side in a box below; the keys take A's value, B's or one
// typed anew, and go from one difference or page to the next. `at` is the
// difference shown first and, afterwards, the one shown last, so that a
// user who leaves comes back to it. `a_name` and `b_name` name the two
// transcriptions.
ArbitrationEnd run_arbitration_screen(Console& con, Arbitration& arbitration,
                                      const std::string& a_name, const std::string& b_name,
                                      std::size_t& at);
