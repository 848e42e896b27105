#pragma once

#include <atomic>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>

#include "store/database_directory.h"
#include "store/file_system.h"
#include "store/replace_file.h"

// Where an export's bytes go, and how a failure leaves it. A regular file
// (or a name where none is yet) is replaced as replace_file does, through
// `fs`: a failed or killed export leaves the old file as it was, and no
// partial one under its name. Anything else that a name may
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
  ExportOutput(const std::string& path, std::error_code& error,
               FileSystem& fs = real_file_system());
  ~ExportOutput();  // an output never finished is abandoned
  ExportOutput(const ExportOutput&) = delete;
  ExportOutput& operator=(const ExportOutput&) = delete;

  void write(std::string_view bytes) {
    if (bytes.size() >= kStraight) return write_through(bytes);
    buffer_.append(bytes);
    if (buffer_.size() >= kBlock) flush();
  }
  // The block being gathered, for writers that append to it in place.
  std::string& buffer() { return buffer_; }

  // Writes what is left and puts the file in place: forced to the disk,
  // renamed over the name, the directory forced too. An output that failed
  // is abandoned instead. Answers the first failure.
  std::error_code finish();
  // Removes the file beside, if any; the name keeps what it had.
  void abandon();

  bool failed() const { return static_cast<bool>(error_); }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 20;
  // Bytes that make a large write by themselves are not copied to be
  // gathered.
  static constexpr std::size_t kStraight = kBlock / 8;

  void flush();
  // Bytes too many to gather pass on straight, after what is gathered.
  void write_through(std::string_view bytes);
  void write_bytes(std::string_view bytes);
  void write_fd(std::string_view bytes);

  std::ostream* stream_ = nullptr;
  int fd_ = -1;
  // A regular file: its folder, its name there, and the file beside it.
  DatabaseDirectory directory_;
  std::string name_;
  std::optional<FileBeside> beside_;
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

// The folder of the file `path` names, opened through `fs`, and the file's
// name in it.
struct OutputPlace {
  DatabaseDirectory directory;
  std::string name;
  // The file's permissions where it is a regular file already; else 0.
  unsigned permissions = 0;
};
OutputPlace output_place(FileSystem& fs, const std::string& path, std::error_code& error);
// The path of `name` in the folder of `path`.
std::string path_beside(const std::string& path, const std::string& name);
// Whether `path` names something that exists and is not a regular file.
bool names_special_file(const std::string& path);

// Tells the user that `what` could not be written, and why; answers the
// exit code of a failed write (74).
int report_write_failure(std::ostream& err, const std::string& what, std::error_code error);
