/*
 * Checks the wording shown for failed writes: several error codes may share one text, and a code
 * without its own falls back.
 */
#include "store/write_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(WriteFailure, NamesTheCausesAUserCanMend) {
  const std::pair<int, const char*> cases[] = {
      {ENOSPC, "the disk is full"},
      {EFBIG, "the disk is full"},
      {EDQUOT, "the disk is full"},
      {EACCES, "permission denied"},
      {EPERM, "permission denied"},
      {EROFS, "the database is read-only"},
      {ENOENT, "the database's folder is gone"},
  };
  for (const auto& [code, text] : cases) {
    EXPECT_EQ(write_failure_reason({code, std::generic_category()}), text) << code;
  }
  // EIO has no text of its own, so the system's message for it must come through.
  EXPECT_EQ(write_failure_reason({EIO, std::generic_category()}),
            std::error_code(EIO, std::generic_category()).message());
}

}  // namespace
