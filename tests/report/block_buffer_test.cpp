/*
 * Checks how a block buffer gathers stream output before handing it to the buffer beneath. That
 * buffer is replaced by one that records the size of each write and can be made to fail, so tests
 * see both the bytes and how they were cut.
 */
#include "report/block_buffer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Keeps what it is given and the size of every write; refuses everything
// from write number `failing` on (0: never).
class RecordingBuffer : public std::streambuf {
 public:
  explicit RecordingBuffer(std::size_t failing = 0) : failing_(failing) {}

  std::string text;
  std::vector<std::streamsize> writes;
  int syncs = 0;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    // The size is recorded before the refusal, so a refused write is counted too.
    writes.push_back(n);
    if (failing_ != 0 && writes.size() >= failing_) return 0;
    text.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int_type overflow(int_type c) override {
    const char ch = traits_type::to_char_type(c);
    // A single character goes the same way, so it is recorded and can fail like a longer write.
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
  }
  int sync() override {
    ++syncs;
    return 0;
  }

 private:
  std::size_t failing_;
};

std::string letters(std::size_t n, char first) {
  std::string text(n, ' ');
  for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>(first + i % 26);
  return text;
}

TEST(BlockBuffer, GathersShortWritesIntoBlocksAndPassesLongOnesStraight) {
  RecordingBuffer to;
  BlockBuffer blocks(to, 64);
  std::ostream out(&blocks);
  out << "abc";
  out.put('d');
  out << letters(10, 'a');
  EXPECT_TRUE(to.writes.empty()) << "short writes wait for a block";
  const std::string long_text = letters(40, 'A');
  // The 14 waiting bytes go first to keep the order. The 40 would have fitted beside them in the
  // block of 64 but are passed on as they are.
  out << long_text;
  EXPECT_EQ(to.writes, (std::vector<std::streamsize>{14, 40})) << "what waited, then the long text";
  // Short writes filling more than a block: one full block goes on.
  std::string shorts;
  for (int i = 0; i < 6; ++i) shorts += letters(15, static_cast<char>('a' + i));
  // 6 * 15 = 90 bytes: the fifth text is split to fill the block of 64, and 26 wait for the flush.
  for (int i = 0; i < 6; ++i) out << shorts.substr(static_cast<std::size_t>(i) * 15, 15);
  EXPECT_EQ(to.writes, (std::vector<std::streamsize>{14, 40, 64}));
  out.flush();
  EXPECT_TRUE(out.good());
  EXPECT_EQ(to.writes.back(), static_cast<std::streamsize>(6 * 15 - 64));
  EXPECT_EQ(to.text, "abcd" + letters(10, 'a') + long_text + shorts);
  EXPECT_EQ(to.syncs, 1);
}

TEST(BlockBuffer, DestructionPassesOnTheRest) {
  RecordingBuffer to;
  {
    // The stream is destroyed before the block buffer it writes to, and the recording buffer
    // outlives both.
    BlockBuffer blocks(to, 8);
    std::ostream out(&blocks);
    out << "twelve bytes";
  }
  EXPECT_EQ(to.text, "twelve bytes");
}

TEST(BlockBuffer, ALostWriteMakesTheStreamBadAndNothingFollowsIt) {
  RecordingBuffer to(2);
  BlockBuffer blocks(to, 16);
  std::ostream out(&blocks);
  // The long text first pushes out the waiting 1234 as write 1, then is itself refused as write 2.
  // The stream is bad from there on, so no third write is tried.
  out << "12"
      << "34" << letters(16, 'a') << letters(16, 'b') << "x";
  out.flush();
  EXPECT_FALSE(out.good());
  EXPECT_EQ(to.text, "1234");
  EXPECT_EQ(to.writes.size(), 2u);
}

TEST(BlockBuffer, ALostRestMakesTheFlushFail) {
  RecordingBuffer to(1);
  BlockBuffer blocks(to, 64);
  std::ostream out(&blocks);
  out << "short";
  // The five bytes are still waiting, so the loss cannot show before the flush.
  EXPECT_TRUE(out.good());
  out.flush();
  EXPECT_FALSE(out.good());
  EXPECT_EQ(to.text, "");
}

}  // namespace
