#include "store/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scratch_directory.h"
#include "support/faulty_file_system.h"

namespace {

namespace fs = std::filesystem;

std::string text_of(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

class ReplaceFileTest : public testing::Test {
 protected:
  std::string file() const { return dir_.file("out.txt"); }
  std::string temporary() const { return dir_.file(temporary_name_of("out.txt")); }
  void put(const std::string& path, const std::string& text) const {
    write_file(path, {text.begin(), text.end()});
  }
  std::error_code replace(FileSystem& fs, const std::string& text) {
    return replace_file(fs, directory_, "out.txt", 0, [&](FileBeside& beside) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
      if (auto error = beside.append({bytes, text.size() / 2})) return error;
      return beside.append({bytes + text.size() / 2, text.size() - text.size() / 2});
    });
  }

  ScratchDirectory dir_;
  std::error_code error_;
  const DatabaseDirectory directory_ = DatabaseDirectory::open(dir_.path(), error_);
};

// Whatever step fails, the file holds the old text or the whole new one;
// a failure leaves no temporary, and what a crash left is taken over by
// the next replacement, which leaves none.
TEST_F(ReplaceFileTest, EveryFailingStepLeavesTheOldFileOrTheNew) {
  std::error_code answer;
  for_every_failing_step(
      [&](FileSystem& faulty) {
        put(file(), "old");
        answer = replace(faulty, "the new text");
      },
      [&](const std::string& fault) {
        SCOPED_TRACE(fault);
        const std::string now = text_of(file_bytes(file()));
        EXPECT_EQ(now, answer ? "old" : "the new text");
        if (fault.starts_with("failure")) {
          EXPECT_FALSE(fs::exists(temporary()));
        }
        EXPECT_FALSE(replace(real_file_system(), "again"));
        EXPECT_EQ(text_of(file_bytes(file())), "again");
        EXPECT_FALSE(fs::exists(temporary()));
      });
}

// A kill leaves its temporary under the one name; the next run writes over
// it, whatever it held, and no second leftover is ever made.
TEST_F(ReplaceFileTest, ALeftoverOfAKilledRunIsTakenOver) {
  put(temporary(), "a long leftover of a killed run");
  EXPECT_FALSE(replace(real_file_system(), "new"));
  EXPECT_EQ(text_of(file_bytes(file())), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

TEST_F(ReplaceFileTest, AFailureOfTheWriterIsTheAnswerAndTheOldFileStays) {
  put(file(), "old");
  const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
  EXPECT_EQ(
      replace_file(real_file_system(), directory_, "out.txt", 0, [&](FileBeside&) { return full; }),
      full);
  EXPECT_EQ(text_of(file_bytes(file())), "old");
  EXPECT_FALSE(fs::exists(temporary()));
}

TEST_F(ReplaceFileTest, TheNewFileGetsThePermissionsAsked) {
  put(file(), "old");
  ASSERT_FALSE(replace_file(real_file_system(), directory_, "out.txt", 0640,
                            [](FileBeside&) { return std::error_code(); }));
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
