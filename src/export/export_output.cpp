#include "export/export_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
std::error_code last_error() {
  return {errno, std::generic_category()};
}

std::string directory_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::error_code sync_path(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return last_error();
  std::error_code error;
  if (::fsync(fd) != 0 && errno != EINVAL) error = last_error();
  ::close(fd);
  return error;
}
}  // namespace

bool names_special_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::string make_temporary_beside(const std::string& path, std::error_code& error) {
  const auto slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string temporary = folder + "." + name + ".partXXXXXX";
  std::vector<char> pattern(temporary.begin(), temporary.end());
  pattern.push_back('\0');
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    error = last_error();
    return {};
  }
  // The file that takes the name's place gets the mode of the one it
  // replaces, or that of a new file.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    ::fchmod(fd, st.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  ::close(fd);
  return pattern.data();
}

std::error_code put_in_place(const std::string& temporary, const std::string& path) {
  if (auto error = sync_path(temporary, O_RDONLY)) return error;
  if (::rename(temporary.c_str(), path.c_str()) != 0) return last_error();
  return sync_path(directory_of(path), O_RDONLY | O_DIRECTORY);
}

ExportOutput::ExportOutput(std::ostream& stream) : stream_(&stream) {
  buffer_.reserve(kBlock * 2);
}

ExportOutput::ExportOutput(const std::string& path, std::error_code& error) : path_(path) {
  buffer_.reserve(kBlock * 2);
  if (names_special_file(path)) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  } else {
    temporary_ = make_temporary_beside(path, error);
    if (temporary_.empty()) return;
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  }
  if (fd_ < 0) {
    error = last_error();
    abandon();
  }
}

ExportOutput::~ExportOutput() {
  if (!done_) abandon();
}

void ExportOutput::write_fd(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n < 0 ? last_error() : std::make_error_code(std::errc::no_space_on_device);
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void ExportOutput::write_bytes(std::string_view bytes) {
  if (error_ || bytes.empty()) return;
  if (stream_) {
    stream_->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!*stream_) error_ = std::make_error_code(std::errc::io_error);
  } else if (fd_ >= 0) {
    write_fd(bytes);
  }
}

void ExportOutput::flush() {
  write_bytes(buffer_);
  buffer_.clear();
}

void ExportOutput::write_through(std::string_view bytes) {
  flush();
  write_bytes(bytes);
}

std::error_code ExportOutput::finish() {
  flush();
  if (stream_ && !error_ && !stream_->flush()) error_ = std::make_error_code(std::errc::io_error);
  if (fd_ >= 0) {
    if (::close(fd_) != 0 && !error_) error_ = last_error();
    fd_ = -1;
  }
  if (!error_ && !temporary_.empty()) error_ = put_in_place(temporary_, path_);
  if (error_) {
    abandon();
  } else {
    temporary_.clear();
  }
  done_ = true;
  return error_;
}

void ExportOutput::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  buffer_.clear();
  done_ = true;
}

int report_write_failure(std::ostream& err, const std::string& what, std::error_code error) {
  err << "rolvane: export: " << what << ": " << error.message() << '\n';
  return 74;
}

ExportStreamBuffer::int_type ExportStreamBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize ExportStreamBuffer::xsputn(const char* s, std::streamsize n) {
  out_.write({s, static_cast<std::size_t>(n)});
  if (out_.failed()) failed_.store(true, std::memory_order_relaxed);
  return n;
}
