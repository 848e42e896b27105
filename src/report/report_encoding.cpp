#include "report/report_encoding.h"

#include <array>
#include <streambuf>
#include <string>
#include <string_view>

#include "text/cp437.h"

namespace {
// The UTF-8 of each byte 128 to 255.
const std::array<std::string, 128>& upper_half_utf8() {
  static const std::array<std::string, 128> table = [] {
    std::array<std::string, 128> utf8;
    for (int byte = 128; byte < 256; ++byte) {
      const char c = static_cast<char>(byte);
      utf8[byte - 128] = cp437_to_utf8(std::string_view(&c, 1));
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

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::array<std::string, 128>& upper = upper_half_utf8();
    encoded_.clear();
    for (std::streamsize i = 0; i < n; ++i) {
      const auto byte = static_cast<unsigned char>(s[i]);
      if (byte < 128) {
        encoded_ += s[i];
      } else {
        encoded_ += upper[byte - 128];
      }
    }
    const auto size = static_cast<std::streamsize>(encoded_.size());
    return to_.sputn(encoded_.data(), size) == size ? n : 0;
  }

  int sync() override { return to_.pubsync(); }

 private:
  std::streambuf& to_;
  std::string encoded_;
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
