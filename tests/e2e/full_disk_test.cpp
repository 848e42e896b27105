#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <string>

#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"
#include "support/record_bytes.h"

// Pages added until the disk is full, in the built program: every page
// saved before stays, and the database opens afterwards.
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeaderSize = 495;
constexpr std::size_t kPersonSize = 170;
constexpr int kPagesBefore = 20;

// A small file system of its own for the working directory where the
// machine lets the test mount one; elsewhere the program's files are held
// to the same size by a limit on the size of any file it writes.
class SmallDisk {
 public:
  static constexpr std::uint64_t kBytes = 24 * 1024;

  explicit SmallDisk(const fs::path& where)
      : where_(where),
        mounted_(::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=24k,mode=0755") == 0) {}
  ~SmallDisk() {
    if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  PtySession::Options options() const {
    PtySession::Options options;
    if (!mounted_) options.file_size_limit = kBytes - 8 * 1024;
    return options;
  }

 private:
  fs::path where_;
  bool mounted_;
};

std::string pages_1790(int count) {
  std::string headers(kHeaderSize, '\0');
  for (int n = 1; n <= count; ++n) {
    headers += page_1790("Salem", {static_cast<std::uint32_t>(n)});
  }
  return headers;
}

std::string households(int count) {
  std::string persons;
  for (int n = 1; n <= count; ++n) {
    persons += person_bytes(static_cast<std::uint16_t>(n + 1), "ADAMS", "");
  }
  return persons;
}

void open_data(PtySession& s) {
  open_first_database(s, "DATA");
}

// A, 1790, a district and a state, F7; then one household, F7, and the
// browser shows the new page. Answers
// false once the program says the page or its household could not be
// saved.
bool add_page(PtySession& s, int n) {
  s.type("a");
  EXPECT_TRUE(s.wait_for_text(2, 3, "Use up and down arrow keys to select year then hit ENTER"));
  s.press(VTERM_KEY_ENTER);
  EXPECT_TRUE(s.wait_until([&] { return s.screen_contains("District"); })) << s.screen_text();
  s.type("Lynn" + std::to_string(n));
  s.press(VTERM_KEY_TAB);
  s.press(VTERM_KEY_TAB);
  s.type("ma");
  s.press_function_key(7);
  const auto saved_or_not = [&] {
    return s.screen_contains("could not be saved") ||
           s.screen_contains("ENTER/TAB/SHIFT-TAB to move cursor");
  };
  EXPECT_TRUE(s.wait_until(saved_or_not)) << s.screen_text();
  if (s.screen_contains("could not be saved")) return false;
  s.type("baker");
  s.press_function_key(7);
  const std::string district = "Lynn" + std::to_string(n);
  // The entries are saved, or not, as the form ends: the browser's own
  // status line says it is back.
  const auto shown_or_not = [&] {
    return s.screen_contains("could not be saved") ||
           (s.text(12, 3, static_cast<int>(district.size()) + 1) == district + " " &&
            s.screen_contains("PgDn for Individuals"));
  };
  EXPECT_TRUE(s.wait_until(shown_or_not)) << s.screen_text();
  return !s.screen_contains("could not be saved");
}

// From a message box to the chooser, whatever form the message stood on,
// and from there to the sign-off.
void leave_after_message(PtySession& s) {
  EXPECT_TRUE(s.screen_contains("disk is full")) << s.screen_text();
  s.type(" ");
  for (int i = 0; i < 5 && !s.screen_contains("Use existing database,"); ++i) {
    s.press(VTERM_KEY_ESCAPE);
    s.wait_until([&] { return s.screen_contains("Use existing database,"); },
                 std::chrono::milliseconds(1000));
  }
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
  s.press(VTERM_KEY_ESCAPE);
  const auto status = s.wait_for_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->exit_code, 0);
}

TEST(FullDisk, EveryPageSavedBeforeTheDiskFilledStaysAndTheDatabaseOpens) {
  ScratchDirectory dir;
  const SmallDisk disk(dir.path());
  const fs::path data = dir.path() / "DATA";
  fs::create_directory(data);
  write_bytes(data / "rol$head.dta", pages_1790(kPagesBefore));
  write_bytes(data / "rol$pers.dta", households(kPagesBefore));
  ASSERT_EQ(read_bytes(data / "rol$head.dta").size(), (kPagesBefore + 1) * kHeaderSize)
      << "the small disk must hold the database it starts with";

  int saved = 0;
  {
    PtySession s(dir.path(), disk.options());
    open_data(s);
    ASSERT_TRUE(s.wait_for_text(12, 3, "Salem"));
    while (saved < 40 && !testing::Test::HasFailure() && add_page(s, saved + 1)) ++saved;
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_LT(saved, 40) << "the disk never filled";
    leave_after_message(s);
  }

  const std::string headers = read_bytes(data / "rol$head.dta");
  const std::string persons = read_bytes(data / "rol$pers.dta");
  EXPECT_EQ(headers.size() % kHeaderSize, 0u);
  EXPECT_EQ(persons.size() % kPersonSize, 0u);
  EXPECT_EQ(headers.substr(0, (kPagesBefore + 1) * kHeaderSize), pages_1790(kPagesBefore));
  EXPECT_EQ(persons.substr(0, kPagesBefore * kPersonSize), households(kPagesBefore));
  // The pages added before the disk filled, and at most the one whose
  // household could not be saved after it.
  const std::size_t pages = headers.size() / kHeaderSize - 1;
  EXPECT_GE(pages, static_cast<std::size_t>(kPagesBefore + saved));
  EXPECT_LE(pages, static_cast<std::size_t>(kPagesBefore + saved + 1));
  EXPECT_EQ(persons.size() / kPersonSize, static_cast<std::size_t>(kPagesBefore + saved));

  PtySession again(dir.path(), disk.options());
  open_data(again);
  ASSERT_TRUE(again.wait_until([&] { return again.screen_contains("Lynn"); }))
      << again.screen_text();
  EXPECT_FALSE(again.screen_contains("not multiple"));
  sign_off_from_browser(again);
}

}  // namespace
