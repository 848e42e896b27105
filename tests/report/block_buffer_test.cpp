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
    writes.push_back(n);
    if (failing_ != 0 && writes.size() >= failing_) return 0;
    text.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int_type overflow(int_type c) override {
    const char ch = traits_type::to_char_type(c);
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

TEST(BlockBuffer, PassesOnWholeBlocksAndTheRestOnFlush) {
  RecordingBuffer to;
  BlockBuffer blocks(to, 8);
  std::ostream out(&blocks);
  // Small writes, a single character, one long write starting mid-block,
  // and one starting on a block's edge.
  const std::vector<std::string> parts{"abc", "d", letters(21, 'a'), letters(3, 'n'), letters(16, 'A'), "xy"};
  std::string all;
  for (const std::string& part : parts) {
    if (part.size() == 1) {
      out.put(part[0]);
    } else {
      out << part;
    }
    all += part;
  }
  EXPECT_EQ(to.text, all.substr(0, all.size() / 8 * 8)) << "nothing but whole blocks before the flush";
  for (const std::streamsize n : to.writes) EXPECT_EQ(n, 8);
  out.flush();
  EXPECT_TRUE(out.good());
  EXPECT_EQ(to.text, all);
  EXPECT_EQ(to.writes.back(), static_cast<std::streamsize>(all.size() % 8));
  EXPECT_EQ(to.syncs, 1);
}

TEST(BlockBuffer, DestructionPassesOnTheRest) {
  RecordingBuffer to;
  {
    BlockBuffer blocks(to, 8);
    std::ostream out(&blocks);
    out << "twelve bytes";
  }
  EXPECT_EQ(to.text, "twelve bytes");
}

TEST(BlockBuffer, ALostBlockMakesTheStreamBadAndNothingFollowsIt) {
  RecordingBuffer to(2);
  BlockBuffer blocks(to, 4);
  std::ostream out(&blocks);
  out << "1234" << "5678" << "9abc";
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
  EXPECT_TRUE(out.good());
  out.flush();
  EXPECT_FALSE(out.good());
  EXPECT_EQ(to.text, "");
}

}  // namespace
