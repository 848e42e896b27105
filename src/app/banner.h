#pragma once

#include "console/console.h"

// The program's name in large letters at rows 2 to 4, heading the chooser
// and the merge screen.
void write_banner(Console& con);

// The light grey screen with the banner and the blue panel framed below it,
// on which the chooser and the merge ask their questions.
void draw_banner_screen(Console& con);
