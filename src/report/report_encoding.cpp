#include "report/report_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp437.h"

namespace {
// The UTF-8 of a character of code page 437: one to three bytes.
struct Utf8Char {
  std::array<char, 3> bytes{};
  std::uint8_t size = 0;
};

// The UTF-8 of each byte 128 to 255.
const std::array<Utf8Char, 128>& upper_half_utf8() {
  static const std::array<Utf8Char, 128> table = [] {
    std::array<Utf8Char, 128> utf8;
    for (int byte = 128; byte < 256; ++byte) {
      const char c = static_cast<char>(byte);
      const std::string encoded = cp437_to_utf8(std::string_view(&c, 1));
      Utf8Char& to = utf8[static_cast<std::size_t>(byte - 128)];
      to.size = static_cast<std::uint8_t>(std::min(encoded.size(), to.bytes.size()));
      std::copy_n(encoded.begin(), to.size, to.bytes.begin());
    }
    return utf8;
  }();
  return table;
}

// Passes code page 437 text on to `to` as UTF-8; a write `to` does not
// take in full fails, and so makes the stream bad.
class Utf8Encoder final : public std::streambuf {
 public:
  explicit Utf8Encoder(std::streambuf& to) : to_(to) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char one = traits_type::to_char_type(c);
    return xsputn(&one, 1) == 1 ? c : traits_type::eof();
  }

  // Encoded into a buffer kept from write to write, with room for the
  // longest encoding of every byte: a report of hundreds of megabytes passes
  // through here.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::array<Utf8Char, 128>& upper = upper_half_utf8();
    const auto count = static_cast<std::size_t>(n);
    if (encoded_.size() < 3 * count) encoded_.resize(3 * count);
    char* at = encoded_.data();
    for (std::size_t i = 0; i < count; ++i) {
      const auto byte = static_cast<unsigned char>(s[i]);
      if (byte < 128) {
        *at++ = s[i];
      } else {
        const Utf8Char& utf8 = upper[byte - 128];
        at = std::copy_n(utf8.bytes.begin(), utf8.size, at);
      }
    }
    const auto size = static_cast<std::streamsize>(at - encoded_.data());
    return to_.sputn(encoded_.data(), size) == size ? n : 0;
  }

  int sync() override { return to_.pubsync(); }

 private:
  std::streambuf& to_;
  std::vector<char> encoded_;
};
}  // namespace

void write_encoded(std::ostream& out, ReportEncoding encoding,
                   const std::function<void(std::ostream&)>& write) {
  if (encoding == ReportEncoding::cp437) {
    write(out);
    return;
  }
  Utf8Encoder encoder(*out.rdbuf());
  std::ostream encoded(&encoder);
  write(encoded);
  if (!encoded.flush()) out.setstate(std::ios::badbit);
}
