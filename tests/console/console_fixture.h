#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "support/scripted_terminal.h"

// A console over a scripted terminal in the colour scheme (normal 31,
// highlight 30, box 112, hot 116).
class ConsoleFixture : public ::testing::Test {
 protected:
  void script(const std::vector<int>& more) { term.add_keys(more); }
  // Bells rung so far, including those not yet presented.
  int bells() {
    con.present();
    return term.bells();
  }
  const Screen& screen() const { return con.screen(); }
  int attr(int column, int row) const { return con.screen().cell(column, row).attr; }

  ScriptedTerminal term;
  Console con{term};
};
