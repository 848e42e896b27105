#pragma once

#include "console/console.h"

// The program's name in large letters at rows 2 to 4, heading the chooser
// and the merge screen.
void write_banner(Console& con);
