#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;

// The folders of this test process's name, whatever process made them.
bool any_folder_named(const std::string& start) {
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path())) {
    if (entry.path().filename().string().starts_with(start)) return true;
  }
  return false;
}

TEST(ScratchFolder, IsRemovedWithWhatItHolds) {
  const std::string name = "scratch_test_" + std::to_string(::getpid());
  {
    const ScratchFolder folder(name);
    fs::create_directories(folder / "DATA");
    std::ofstream(folder / "DATA" / "file") << "bytes";
    ASSERT_TRUE(fs::is_regular_file(folder / "DATA" / "file"));
  }
  EXPECT_FALSE(any_folder_named("rolvane_" + name));
}

// An exception no one catches ends the program without unwinding, as one
// thrown on a thread of its own does: the folder must go all the same.
TEST(ScratchFolderDeathTest, IsRemovedWhenAnUncaughtExceptionEndsTheProgram) {
  // Forked, not run again: the child names its folder by this process.
  GTEST_FLAG_SET(death_test_style, "fast");
  const std::string name = "scratch_thrown_" + std::to_string(::getpid());
  EXPECT_DEATH(
      {
        const ScratchFolder folder(name);
        std::ofstream(folder / "file") << "bytes";
        std::thread([] { throw std::runtime_error("a benchmark failed"); }).join();
      },
      "a benchmark failed");
  EXPECT_FALSE(any_folder_named("rolvane_" + name));
}
}  // namespace
