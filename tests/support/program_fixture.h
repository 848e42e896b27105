#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "store/file_system.h"
#include "support/scripted_terminal.h"

// The chooser's keys to the database `n` of its list (0 the first, in the
// list's order), and to open it.
std::vector<int> to_database(std::size_t n = 0);
std::vector<int> open_database(std::size_t n = 0);

// Runs the whole program against a scripted terminal in a fresh temporary
// working directory, so that a test reads like the user's keystrokes and
// what they see.
class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Each run starts from the working directory as the test set it up
  // (make_dir, write_file), whatever an earlier run did to it.
  // Runs the program to its end; answers the exit code.
  int run(const std::vector<int>& script, const std::vector<std::string>& args = {});
  // Runs the program until it waits for a key after the script: the screen
  // then shows what the user sees at that point.
  void run_until_waiting(const std::vector<int>& script, const std::vector<std::string>& args = {});

  // The runs that follow make every call on a database's files through `fs`,
  // which must outlive them.
  void use_file_system(FileSystem& fs) { fs_ = &fs; }

  const Screen& screen() const { return terminal_->last_screen(); }
  std::string row(int r) const { return row_text(screen(), r); }
  std::string row(int r, int first, int last) const { return row_text(screen(), r, first, last); }
  int attr(int column, int r) const { return screen().cell(column, r).attr; }
  int bells() const { return terminal_->bells(); }
  bool restored() const { return terminal_->restored(); }
  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }

  std::filesystem::path dir() const { return dir_; }
  std::string file_bytes(const std::string& relative) const;
  void write_file(const std::string& relative, const std::string& bytes) const;
  void make_dir(const std::string& relative) const;
  // The database DATA: 1790 pages "Town 1" to "Town 3" at records 2 to 4,
  // whose households are the person records 1, 2 and 3.
  void make_three_town_database() const;

 private:
  int start(const std::vector<int>& script, const std::vector<std::string>& args);
  void restore_setup();

  std::filesystem::path dir_;
  std::filesystem::path setup_;  // the working directory before the first run
  std::filesystem::path old_dir_;
  std::unique_ptr<ScriptedTerminal> terminal_;
  FileSystem* fs_ = &real_file_system();
  std::string out_;
  std::string err_;
};
