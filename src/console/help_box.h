#pragma once

#include "console/console.h"
#include "console/help_list.h"

// The box that F1 shows over any screen: `help`'s lines, keys on the left
// and their meanings beside them, centred on the screen. One key (any key)
// closes it, and the screen is back as it was: cells, cursor, window and
// attribute. The key is taken by the box, not passed on.
void show_help_box(Console& con, HelpList help);

// The keys F1 explains for as long as a screen or prompt lives; the list in
// force before comes back when it ends, so a prompt over a screen shows its
// own keys and then the screen's again. An empty list leaves F1 an ordinary
// key, as a box that any key closes needs.
class ScreenHelp {
 public:
  ScreenHelp(Console& con, HelpList help) : con_(con), outer_(con.help()) { con.set_help(help); }
  ~ScreenHelp() { con_.set_help(outer_); }
  ScreenHelp(const ScreenHelp&) = delete;
  ScreenHelp& operator=(const ScreenHelp&) = delete;

 private:
  Console& con_;
  HelpList outer_;
};
