/*
 * Runs the program on a scripted terminal inside a temporary directory and keeps its output for
 * the test. SetUp moves the process into that directory; TearDown moves it back and deletes it.
 * Each run after the first starts by restoring the directory from a copy the first one took, so
 * the file helpers write to both once that copy exists.
 */
#include "support/program_fixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "app/program.h"
#include "support/record_bytes.h"

namespace fs = std::filesystem;

void ProgramFixture::SetUp() {
  old_dir_ = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "rolvane-test-XXXXXX").string();
  // mkdtemp fills in the X's in place, so pattern holds the real name afterwards.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
  fs::current_path(dir_);
}

void ProgramFixture::TearDown() {
  fs::current_path(old_dir_);
  for (const fs::path& path : {dir_, setup_}) {
    std::error_code ec;
    // A test may have taken rights away, and the directory cannot be emptied without them. Errors
    // go to ec, so a setup_ left empty because nothing ran does no harm.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
}

// A script is replayed from the first key, so every run must find the
// working directory as the test set it up, not as the run before left it.
void ProgramFixture::restore_setup() {
  if (setup_.empty()) {
    setup_ = dir_.string() + ".setup";
    fs::copy(dir_, setup_, fs::copy_options::recursive);
    return;
  }
  // Only the entries go: dir_ itself is the process's working directory and must stay.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) fs::remove_all(entry);
  fs::copy(setup_, dir_, fs::copy_options::recursive);
}

int ProgramFixture::start(const std::vector<int>& script, const std::vector<std::string>& args) {
  restore_setup();
  terminal_ = std::make_unique<ScriptedTerminal>(script);
  std::ostringstream out, err;
  // When the script runs out, ScriptExhausted leaves from here: out_ and err_ keep the earlier
  // run's text, while terminal_ is already this run's.
  const int code = run_program(*terminal_, args, out, err, *fs_);
  out_ = out.str();
  err_ = err.str();
  return code;
}

int ProgramFixture::run(const std::vector<int>& script, const std::vector<std::string>& args) {
  return start(script, args);
}

void ProgramFixture::run_until_waiting(const std::vector<int>& script,
                                       const std::vector<std::string>& args) {
  EXPECT_THROW(start(script, args), ScriptExhausted) << "the program ended before the script";
}

std::string ProgramFixture::file_bytes(const std::string& relative) const {
  std::ifstream in(dir_ / relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Setting up after a run changes what every later run starts from.
void ProgramFixture::write_file(const std::string& relative, const std::string& bytes) const {
  std::ofstream(dir_ / relative, std::ios::binary) << bytes;
  // Before the first run there is no copy yet; restore_setup will pick these bytes up from dir_.
  if (!setup_.empty()) std::ofstream(setup_ / relative, std::ios::binary) << bytes;
}

void ProgramFixture::make_dir(const std::string& relative) const {
  fs::create_directories(dir_ / relative);
  if (!setup_.empty()) fs::create_directories(setup_ / relative);
}

void ProgramFixture::make_three_town_database() const {
  // Must come first: an ofstream makes no directories and would fail silently.
  make_dir("DATA");
  write_file("DATA/rol$head.dta", concat({std::string(495, '\0'), page_1790("Town 1", {1}),
                                          page_1790("Town 2", {2}), page_1790("Town 3", {3})}));
  write_file("DATA/rol$pers.dta",
             concat({person_bytes(2, "ADAMS", "Ann"), person_bytes(3, "BAKER", "Bob"),
                     person_bytes(4, "CLARK", "Cy")}));
}
