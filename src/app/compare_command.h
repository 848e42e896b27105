#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "compare/arbitration.h"
#include "console/console.h"
#include "store/file_system.h"

// The choices of an arbitration left before they were written, kept while
// the program runs: taken up again when the same two databases, unchanged,
// are compared once more.
struct KeptArbitration {
  std::string a, b;
  std::vector<std::uint64_t> file_stamps;  // sizes and times of both databases' files
  std::vector<ArbitratedDifference> differences;
  std::size_t at = 0;
};

// The chooser's "<compare>": the user picks transcription A and
// transcription B among the databases of `list` (the chooser's list; its
// entries from the fourth on are the databases) and names the new
// database; the arbitration screen settles every difference, and F7
// writes the new database, whole or not at all. A and B are only read.
// Answers the new database's name (upper case) when one was made.
std::optional<std::string> compare_databases(Console& con, std::span<const std::string> list,
                                             FileSystem& fs, std::optional<KeptArbitration>& kept);
