#pragma once

#include "cli/command_line.h"

// `rolvane export FORMAT DB... [OPTION]...`: the entries of the databases in
// one of the export formats, as one export, read without changing them.
// Exit 0 when written; 64 for a format or option value the export does not
// know, a database given twice, or databases of different folders without
// --links; 66 when a database or the links cannot be read, 74 when the
// output cannot be written.
int run_export_verb(const CommandLine& line, VerbContext& context);
