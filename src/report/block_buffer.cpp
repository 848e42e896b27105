#include "report/block_buffer.h"

#include <algorithm>

BlockBuffer::BlockBuffer(std::streambuf& to, std::size_t block_bytes)
    : to_(to), block_(block_bytes) {
  setp(block_.data(), block_.data() + block_.size());
}

BlockBuffer::~BlockBuffer() {
  pass_on();
}

BlockBuffer::int_type BlockBuffer::overflow(int_type c) {
  if (!pass_on()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

// A long text goes on without being copied into the block.
std::streamsize BlockBuffer::xsputn(const char* s, std::streamsize n) {
  if (n >= static_cast<std::streamsize>(block_.size() / 4)) {
    return pass_on() && pass_on(s, n) ? n : 0;
  }
  std::streamsize done = 0;
  while (done < n) {
    const std::streamsize part = std::min<std::streamsize>(epptr() - pptr(), n - done);
    std::copy_n(s + done, part, pptr());
    pbump(static_cast<int>(part));
    done += part;
    if (pptr() == epptr() && !pass_on()) break;
  }
  return done;
}

int BlockBuffer::sync() {
  return pass_on() && to_.pubsync() == 0 ? 0 : -1;
}

// Once a write has been lost nothing more is passed on: the file would
// have a hole in it.
bool BlockBuffer::pass_on() {
  const bool passed = pass_on(pbase(), pptr() - pbase());
  setp(block_.data(), block_.data() + block_.size());
  return passed;
}

bool BlockBuffer::pass_on(const char* s, std::streamsize n) {
  if (!failed_ && n > 0) failed_ = to_.sputn(s, n) != n;
  return !failed_;
}
