/*
 * Builds a large database BIG, then repeatedly starts a split into PART, kills it after a growing
 * delay and judges the folder by the set of file names in it. The loop stops at the first kill
 * that leaves unfinished files, because that folder is the input for the last part: an interactive
 * session in the same directory must report it, remove it and carry on to the chooser.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"
#include "support/record_bytes.h"

extern char** environ;

// `rolvane search --split` killed at moments spread over its run: whatever
// the moment, the new database is whole, or not there, or a folder of
// unfinished files that the next start of the program removes.
namespace {
namespace fs = std::filesystem;

constexpr int kPages = 3000;

void write_big_database(const fs::path& db) {
  fs::create_directory(db);
  std::string headers(495, '\0');
  std::string persons;
  std::uint32_t person = 0;
  for (int page = 0; page < kPages; ++page) {
    RawHeader h = located_page("1850", "OH", "Ross", std::to_string(page % 900 + 1).c_str(), "");
    // Persons are numbered from 1 across the whole file, 24 to a page. Their page number is page +
    // 2 because the blank record comes first: page 0 holds persons 1 to 24 marked 2, page 1 holds
    // 25 to 48 marked 3.
    for (int slot = 0; slot < 24; ++slot) {
      h.slot(slot, ++person);
      persons += entry_bytes(static_cast<std::uint16_t>(page + 2), "SMITH", "S530", "John");
    }
    headers += h.bytes;
  }
  write_bytes(db / "rol$head.dta", headers);
  write_bytes(db / "rol$pers.dta", persons);
}

// Runs the split and kills it `after` its start; the child may be done by then.
void split_killed_after(const fs::path& dir, std::chrono::microseconds after) {
  const std::string binary = ROLVANE_BINARY;
  const std::string db = (dir / "BIG").string();
  std::vector<std::string> args = {binary, "search", db, "--year", "1850", "--split", "part"};
  std::vector<char*> argv;
  // These pointers refer into the strings of args, which must stay unchanged until the spawn has
  // used them.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  std::this_thread::sleep_for(after);
  ::kill(pid, SIGKILL);
  // Until this wait the child's process id stays reserved, even if it has already finished, so the
  // kill cannot hit another process.
  int status = 0;
  ::waitpid(pid, &status, 0);
}

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST(KilledSplit, LeavesAWholeDatabaseNoneOrAFolderTheNextStartRemoves) {
  ScratchDirectory dir;
  write_big_database(dir.path() / "BIG");
  const std::set<std::string> whole = {"rol$head.dta", "rol$pers.dta"};
  const std::set<std::string> unfinished[] = {{"ro$tmphd"}, {"ro$tmphd", "ro$tmppr"}};
  // A switch due (its marker there) is finished by the next open.
  const std::set<std::string> switching[] = {
      {"ro$tmphd", "ro$tmppr", "ro$ready"},
      {"rol$head.dta", "ro$tmppr", "ro$ready"},
      {"rol$head.dta", "rol$pers.dta", "ro$ready"},
  };
  const fs::path part = dir.path() / "PART";
  bool left_unfinished = false;
  for (int kill_at = 0; kill_at < 200 && !left_unfinished; kill_at += 2) {
    SCOPED_TRACE(kill_at);
    // Each attempt starts without PART, so what is found afterwards comes from this run alone.
    fs::remove_all(part);
    split_killed_after(dir.path(), std::chrono::milliseconds(kill_at));
    if (!fs::exists(part)) continue;
    const std::set<std::string> names = names_in(part);
    left_unfinished =
        std::find(std::begin(unfinished), std::end(unfinished), names) != std::end(unfinished);
    // An empty folder is accepted too: the kill may fall between making the folder and creating
    // its first file.
    const bool known =
        left_unfinished || names.empty() || names == whole ||
        std::find(std::begin(switching), std::end(switching), names) != std::end(switching);
    EXPECT_TRUE(known) << "left: " << testing::PrintToString(names);
    if (names == whole) {
      // Every page is from 1850, so the split must copy them all, plus the blank first record: 495
      // x 3001 = 1485495 bytes.
      EXPECT_EQ(fs::file_size(part / "rol$head.dta"), 495u * (kPages + 1));
      EXPECT_EQ(fs::file_size(part / "rol$pers.dta"), 170u * 24 * kPages);
    }
  }
  // Whether a kill lands in that window depends on the machine's speed, so missing it skips the
  // rest instead of failing.
  if (!left_unfinished) GTEST_SKIP() << "no kill struck while the new files were written";
  PtySession s(dir.path());
  ASSERT_TRUE(s.wait_for_text(15, 10, "A merge or split into PART was cut short:"))
      << s.screen_text();
  // The folder must be gone by the time the message shows, before a key answers it.
  EXPECT_FALSE(fs::exists(part));
  s.type(" ");
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,")) << s.screen_text();
  EXPECT_TRUE(s.wait_until([&] { return !s.screen_contains("PART"); })) << s.screen_text();
  s.press(VTERM_KEY_ESCAPE);
  const auto status = s.wait_for_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->exit_code, 0);
}

}  // namespace
