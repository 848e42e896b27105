#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

// Gathers short writes into blocks of a fixed size and passes each full
// block on to `to` in one piece; a long text (a quarter of a block or more)
// goes on straight after what was gathered before it. A report of hundreds
// of megabytes then reaches the file in writes of hundreds of kilobytes,
// which the kernel's page cache takes several times faster than the writes
// of one page or one line at a time.
//
// The rest is passed on by a flush of the stream (or the buffer's
// destruction); a failure of `to` to take a write makes the stream bad, and
// nothing is passed on after it.
class BlockBuffer : public std::streambuf {
 public:
  static constexpr std::size_t kBlockBytes = 1 << 20;

  explicit BlockBuffer(std::streambuf& to, std::size_t block_bytes = kBlockBytes);
  ~BlockBuffer() override;
  BlockBuffer(const BlockBuffer&) = delete;
  BlockBuffer& operator=(const BlockBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool pass_on();
  bool pass_on(const char* s, std::streamsize n);

  std::streambuf& to_;
  std::vector<char> block_;
  bool failed_ = false;
};
