#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

// Gathers what is written into blocks of a fixed size and passes each full
// block on to `to` in one piece. A report of hundreds of megabytes goes to
// the file in writes the size of a block at offsets that are multiples of
// it, which the kernel's page cache takes far faster than the uneven writes
// of one page or one line at a time.
//
// The rest is passed on by a flush of the stream (or the buffer's
// destruction); a failure of `to` to take a block makes the stream bad.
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
