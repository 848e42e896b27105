#pragma once

#include <optional>

#include "console/console.h"
#include "console/help_list.h"
#include "store/database_directory.h"
#include "store/file_system.h"
#include "store/working_directory.h"

// How a question for a new database's name looks where it is asked: the
// question drawn before each try, the place of the name field, the keys'
// help and the words for a refused name.
struct NewNameQuestion {
  void (*ask)(Console& con);
  int column;
  int row;
  HelpList help;
  void (*tell_refusal)(Console& con, const MadeDirectory& refused);
};

// Asks `question` until a directory of the name typed is made in `working`
// (answers it, its name upper case, held open) or ESC (nothing). A refused
// name is told and the question asked again.
std::optional<MadeDirectory> ask_new_database_name(Console& con, const NewNameQuestion& question,
                                                   const DatabaseDirectory& working,
                                                   FileSystem& fs);

// The question on the banner screen, asked by "<newdata>" and by "<merge>".
// A refused name is told, for a name in use as the duplicate it is, for any
// other cause with the reason; the message is erased and the question asked
// again.
std::optional<MadeDirectory> ask_new_database_name(Console& con, const DatabaseDirectory& working,
                                                   FileSystem& fs);
