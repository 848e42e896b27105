#pragma once

#include "cli/command_line.h"

// `rolvane export FORMAT DB [OPTION]...`: the database's entries in one of
// the export formats, read without changing it. Exit 0
// when written; 64 for a format or option value the export does not know,
// 66 when DB cannot be opened, 74 when the output cannot be written.
int run_export_verb(const CommandLine& line, VerbContext& context);
