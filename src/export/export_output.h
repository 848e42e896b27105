#pragma once

#include <atomic>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>

// Where an export's bytes go, and how a failure leaves it. A regular file
// (or a name where none is yet) is written under a temporary name beside it
// and renamed into place only when complete, so that a failed export leaves
// the old file as it was and no partial one. Anything else that a name may
// stand for (a device, a pipe) is written directly and never removed or
// replaced. A stream (standard output) is written as it is.
//
// Writes are gathered into large blocks; the first failure is kept and
// every later write is dropped, so that a writer checks once, at the end.
class ExportOutput {
 public:
  // To `stream`.
  explicit ExportOutput(std::ostream& stream);
  // To the file `path` names; `error` says why it could not be begun.
  ExportOutput(const std::string& path, std::error_code& error);
  ~ExportOutput();  // an output never finished is abandoned
  ExportOutput(const ExportOutput&) = delete;
  ExportOutput& operator=(const ExportOutput&) = delete;

  void write(std::string_view bytes) {
    if (bytes.size() >= kBlock) return write_through(bytes);
    buffer_.append(bytes);
    if (buffer_.size() >= kBlock) flush();
  }
  // The block being gathered, for writers that append to it in place.
  std::string& buffer() { return buffer_; }

  // Writes what is left and puts the file in place: forced to the disk,
  // renamed over the name, the directory forced too. An output that failed
  // is abandoned instead. Answers the first failure.
  std::error_code finish();
  // Removes the temporary file, if any; the name keeps what it had.
  void abandon();

  bool failed() const { return static_cast<bool>(error_); }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 20;

  void flush();
  // A block too large to gather passes on straight, after what is gathered.
  void write_through(std::string_view bytes);
  void write_bytes(std::string_view bytes);
  void write_fd(std::string_view bytes);

  std::ostream* stream_ = nullptr;
  int fd_ = -1;
  std::string path_;
  std::string temporary_;
  std::string buffer_;
  std::error_code error_;
  bool done_ = false;
};

// A stream buffer whose bytes go to an output, for code that writes to a
// stream. Once the output has failed, `failed` says so to any thread.
class ExportStreamBuffer : public std::streambuf {
 public:
  explicit ExportStreamBuffer(ExportOutput& out) : out_(out) {}
  bool failed() const { return failed_.load(std::memory_order_relaxed); }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;

 private:
  ExportOutput& out_;
  std::atomic<bool> failed_ = false;
};

// A temporary file beside `path`'s place, created empty and named so that
// no other export shares it; "" with `error` set when none can be made.
std::string make_temporary_beside(const std::string& path, std::error_code& error);
// Forces the file and then its directory to the disk and renames it over
// `path`.
std::error_code put_in_place(const std::string& temporary, const std::string& path);
// Whether `path` names something that exists and is not a regular file.
bool names_special_file(const std::string& path);

// Tells the user that `what` could not be written, and why; answers the
// exit code of a failed write (74).
int report_write_failure(std::ostream& err, const std::string& what, std::error_code error);
