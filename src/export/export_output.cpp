/*
 * Carries an export's bytes to one of three sinks: a stream, the descriptor of an existing
 * non-regular file, or a new file beside the target that then takes its name. Bytes are gathered
 * in buffer_ and go through write_bytes, which picks the sink and does nothing once error_ is set.
 * A writer ends with finish, which writes the rest and puts the new file in place; destruction
 * before that abandons the output.
 */
#include "export/export_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "exit/exit_status.h"

namespace {
std::error_code last_error() {
  return {errno, std::generic_category()};
}

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/a.csv" the slash is at 0, and the empty text before it would not name the root.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

bool names_special_file(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a device counts as special; a name that cannot be
  // examined does not.
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

OutputPlace output_place(FileSystem& fs, const std::string& path, std::error_code& error) {
  OutputPlace place;
  error = fs.open_directory(folder_of(path), place.directory);
  place.name = name_of(path);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    place.permissions = static_cast<unsigned>(st.st_mode & 07777);
  }
  return place;
}

std::string path_beside(const std::string& path, const std::string& name) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

ExportOutput::ExportOutput(std::ostream& stream) : stream_(&stream) {
  buffer_.reserve(kBlock * 2);
}

ExportOutput::ExportOutput(const std::string& path, std::error_code& error, FileSystem& fs) {
  buffer_.reserve(kBlock * 2);
  if (names_special_file(path)) {
    // Without O_CREAT only something that exists is opened, and O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) error = last_error();
    return;
  }
  OutputPlace place = output_place(fs, path, error);
  if (error) return;
  directory_ = std::move(place.directory);
  name_ = std::move(place.name);
  beside_.emplace(fs, directory_, temporary_name_of(name_));
  error = beside_->create(place.permissions);
  if (error) abandon();
}

ExportOutput::~ExportOutput() {
  if (!done_) abandon();
}

void ExportOutput::write_fd(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno and would repeat forever, so it ends the loop as a full
      // device.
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
  } else if (beside_) {
    error_ = beside_->append({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  } else if (fd_ >= 0) {
    write_fd(bytes);
  }
}

void ExportOutput::flush() {
  write_bytes(buffer_);
  buffer_.clear();
}

void ExportOutput::write_through(std::string_view bytes) {
  // What was gathered earlier has to go out first to keep the bytes in order.
  flush();
  write_bytes(bytes);
}

std::error_code ExportOutput::finish() {
  flush();
  if (stream_ && !error_ && !stream_->flush()) error_ = std::make_error_code(std::errc::io_error);
  if (fd_ >= 0) {
    if (::close(fd_) != 0 && !error_) error_ = last_error();
    // Cleared even when close fails, so that abandon does not close the same descriptor number
    // again.
    fd_ = -1;
  }
  if (!error_ && beside_) error_ = beside_->put_in_place(name_);
  // Also reached when put_in_place fails; abandon leaves error_ alone, so the first failure is
  // still there to return.
  if (error_) abandon();
  beside_.reset();
  done_ = true;
  return error_;
}

void ExportOutput::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (beside_) beside_->discard();
  beside_.reset();
  buffer_.clear();
  done_ = true;
}

int report_write_failure(std::ostream& err, const std::string& what, std::error_code error) {
  err << "rolvane: export: " << what << ": " << error.message() << '\n';
  return kExitIoError;
}

ExportStreamBuffer::int_type ExportStreamBuffer::overflow(int_type c) {
  // An eof argument brings no character to write, and not_eof gives a value that means success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize ExportStreamBuffer::xsputn(const char* s, std::streamsize n) {
  out_.write({s, static_cast<std::size_t>(n)});
  // Failure shows through the flag, not the count returned. Relaxed order is enough because the
  // flag announces no other data.
  if (out_.failed()) failed_.store(true, std::memory_order_relaxed);
  return n;
}
