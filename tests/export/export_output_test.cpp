#include "export/export_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../store/scratch_directory.h"
#include "export_fixture.h"
#include "support/faulty_file_system.h"

namespace {

namespace fs = std::filesystem;

std::string text_of(const std::string& path) {
  const std::vector<std::uint8_t> bytes = file_bytes(path);
  return {bytes.begin(), bytes.end()};
}

class ExportOutputTest : public testing::Test {
 protected:
  std::string output() const { return dir_.file("out.csv"); }
  std::string temporary() const { return dir_.file(".out.csv.part"); }
  std::error_code export_to(FileSystem& fs, const std::string& text) {
    std::error_code error;
    ExportOutput out(output(), error, fs);
    if (error) return error;
    out.write(text);
    return out.finish();
  }
  ScratchDirectory dir_;
};

// Every byte goes through the file system: whatever step fails, the old
// export stays whole or the new one is there, never a part.
TEST_F(ExportOutputTest, EveryFailingStepLeavesTheOldExportOrTheNew) {
  const std::string big(3 << 20, 'x');
  std::error_code answer;
  for_every_failing_step(
      [&](FileSystem& faulty) {
        write_file(output(), {'o', 'l', 'd'});
        answer = export_to(faulty, big);
      },
      [&](const std::string& fault) {
        SCOPED_TRACE(fault);
        EXPECT_EQ(text_of(output()), answer ? "old" : big);
        if (fault.starts_with("failure")) {
          EXPECT_FALSE(fs::exists(temporary()));
        }
      });
}

// A killed export leaves its temporary under the one name the next export
// of the same file writes over: leftovers never pile up.
TEST_F(ExportOutputTest, AKilledExportsLeftoverIsTakenOverByTheNext) {
  write_file(temporary(), std::vector<std::uint8_t>(2 << 20, 'x'));
  FaultyFileSystem logged(-1, FaultyFileSystem::Mode::once);
  EXPECT_FALSE(export_to(logged, "new"));
  EXPECT_EQ(text_of(output()), "new");
  const int removed = step_number(logged.log(), "remove .out.csv.part");
  EXPECT_NE(removed, -1);
  EXPECT_LT(removed, step_number(logged.log(), "create .out.csv.part"));
  EXPECT_EQ(folder_names(dir_.path()), std::vector<std::string>{"out.csv"});
}

}  // namespace
