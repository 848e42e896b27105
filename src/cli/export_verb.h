#pragma once

#include "cli/command_line.h"

// `rolvane export csv|gedcom|sqlite|xlsx DB [OPTION]...`: the database's entries
// as CSV, GEDCOM or an SQLite database, read without changing it. Exit 0
// when written; 64 for a format or option value the export does not know,
// 66 when DB cannot be opened, 74 when the output cannot be written.
int run_export_verb(const CommandLine& line, VerbContext& context);
