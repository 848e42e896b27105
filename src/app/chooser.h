#pragma once

#include <optional>
#include <string>

#include "app/compare_command.h"
#include "console/console.h"
#include "store/file_system.h"

// What the chooser keeps from one call to the next: the entry the user last
// picked or created. The name finds it again when the listing order of the
// file system changes; the index serves when the name is gone.
struct ChooserMemory {
  std::string name;
  int index = 0;
  // An arbitration left unwritten, to come back to.
  std::optional<KeptArbitration> arbitration;
};

// The chooser's list: "<newdata>", "<merge>" and "<compare>", then the
// databases.
inline constexpr std::size_t kChooserFirstDatabase = 3;

struct DatabasePaths {
  std::string header_path;
  std::string person_path;
};

// The database chooser: lists the subdirectories of the working directory as
// databases with "<newdata>", "<merge>" and "<compare>" before them. Answers the two file
// paths of the database picked, or nothing for ESC (and when the working
// directory cannot be listed). What "<newdata>" and "<merge>" make goes
// through `fs`.
std::optional<DatabasePaths> choose_database(Console& con, ChooserMemory& memory, FileSystem& fs);
