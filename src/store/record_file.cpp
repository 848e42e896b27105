/*
 * Wraps a file descriptor in calls that name their byte position. The public reads, writes,
 * truncations and syncs go to the FileSystem in fs_, or to the real one when that is null, while
 * the system_ methods make the actual calls. While mapped_ is set by a ReadingView, size, read_at
 * and mapped answer from memory instead. Failures come back as error codes, and a closed file is a
 * state every method handles, not a broken precondition.
 */
#include "store/record_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "store/file_system.h"

namespace {

int open_flags(RecordFile::Mode mode) {
  switch (mode) {
    case RecordFile::Mode::read_only:
      return O_RDONLY;
    case RecordFile::Mode::read_write:
      return O_RDWR;
    case RecordFile::Mode::create_new:
      // O_EXCL makes the open fail if the name already exists, so an existing file is never taken
      // over.
      return O_RDWR | O_CREAT | O_EXCL;
  }
  return O_RDONLY;
}

// Opened without waiting (a FIFO would block an open for reading until a
// writer came), then refused unless it is a regular file.
int open_regular_file(int directory_fd, const std::string& name, RecordFile::Mode mode) {
  int fd;
  do {
    // O_NOFOLLOW makes a link in the last part of the path fail with ELOOP. The mode 0666 matters
    // only when a file is created, and the process's umask narrows it.
    fd = ::openat(directory_fd, name.c_str(),
                  open_flags(mode) | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat info;
  // Three outcomes in order: fstat's own error, 0 for a regular file, or EINVAL for anything else,
  // such as a directory or FIFO.
  const int error = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
  if (error != 0) {
    ::close(fd);
    // Closing may overwrite errno, which open_at reads to build its answer, so the cause is put
    // back.
    errno = error;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

RecordFile::~RecordFile() {
  close();
}

// The mapping fields are not carried over: a ReadingView refers to the object it was opened on and
// clears the fields there.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), fs_(std::exchange(other.fs_, nullptr)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  // Without this test a self-move would close the descriptor that is to be kept.
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    fs_ = std::exchange(other.fs_, nullptr);
  }
  return *this;
}

RecordFile RecordFile::open(const std::string& path, Mode mode, std::error_code& error) {
  return open_at(AT_FDCWD, path, mode, error);
}

RecordFile RecordFile::open_at(int directory_fd, const std::string& name, Mode mode,
                               std::error_code& error) {
  const int fd = open_regular_file(directory_fd, name, mode);
  // errno is read straight after the failed open, before another call can change it. A descriptor
  // of -1 then makes a closed RecordFile.
  error = fd < 0 ? std::error_code(errno, std::generic_category()) : std::error_code();
  return RecordFile(fd);
}

FileSystem& RecordFile::file_system() const {
  return fs_ != nullptr ? *fs_ : real_file_system();
}

std::uint64_t RecordFile::size() const {
  if (mapped_ != nullptr) return mapped_size_;
  struct stat info;
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
  return static_cast<std::uint64_t>(info.st_size);
}

std::error_code RecordFile::read_at(std::uint64_t offset, std::span<std::uint8_t> out) const {
  if (mapped_ == nullptr) return file_system().read(*this, offset, out);
  // Matches system_read for a range past the end: with 340 bytes mapped, 170 bytes from offset 300
  // give 40 copied, 130 zeros and io_error.
  std::size_t done = 0;
  if (offset < mapped_size_)
    done = static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), mapped_size_ - offset));
  std::copy_n(mapped_ + offset, done, out.begin());
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::uint8_t{0});
  return done == out.size() ? std::error_code() : std::make_error_code(std::errc::io_error);
}

std::span<const std::uint8_t> RecordFile::mapped(std::uint64_t offset, std::size_t size) const {
  // Comparing `size` with what remains avoids the sum offset + size, which could wrap. In 340
  // bytes, 170 from offset 170 just fit; from 171 they do not.
  if (mapped_ == nullptr || offset > mapped_size_ || size > mapped_size_ - offset) return {};
  return {mapped_ + offset, size};
}

std::error_code RecordFile::write(std::uint64_t offset, std::span<const std::uint8_t> data) {
  return file_system().write(*this, offset, data);
}

std::error_code RecordFile::truncate(std::uint64_t size) {
  return file_system().truncate(*this, size);
}

std::error_code RecordFile::sync() {
  return file_system().sync(*this);
}

unsigned RecordFile::permissions() const {
  struct stat info;
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
  // The mask drops the file type bits and keeps the set-ID and sticky bits along with the access
  // bits.
  return static_cast<unsigned>(info.st_mode & 07777);
}

void RecordFile::set_permissions(unsigned permissions) {
  if (fd_ >= 0) ::fchmod(fd_, static_cast<mode_t>(permissions));
}

bool RecordFile::unlinked() const {
  struct stat info;
  // An open descriptor keeps a file alive at link count 0. If fstat fails the answer is false, the
  // same as for a file that still has a name.
  return fd_ >= 0 && ::fstat(fd_, &info) == 0 && info.st_nlink == 0;
}

std::error_code RecordFile::system_read(std::uint64_t offset, std::span<std::uint8_t> out) const {
  std::size_t done = 0;
  std::error_code error;
  // pread may deliver less than asked, so the loop goes on from `done` until the range is full,
  // the file ends (0) or an error comes. Bytes read before an error are kept; only the rest is
  // zeroed.
  while (fd_ >= 0 && done < out.size()) {
    const ssize_t n =
        ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = std::error_code(errno, std::generic_category());
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::uint8_t{0});
  if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
  if (!error && done < out.size()) error = std::make_error_code(std::errc::io_error);
  return error;
}

std::uint64_t RecordFile::identity() const {
  struct stat info;
  return fd_ >= 0 && ::fstat(fd_, &info) == 0 ? static_cast<std::uint64_t>(info.st_ino) : 0;
}

std::error_code RecordFile::system_write(std::uint64_t offset, std::span<const std::uint8_t> data) {
  if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
  std::size_t done = 0;
  // A partial write is continued from where it stopped. When a later step fails, the bytes already
  // written stay in the file, so an error does not mean that nothing changed.
  while (done < data.size()) {
    const ssize_t n =
        ::pwrite(fd_, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {errno, std::generic_category()};
    if (n == 0) return std::make_error_code(std::errc::no_space_on_device);
    done += static_cast<std::size_t>(n);
  }
  return {};
}

std::error_code RecordFile::system_truncate(std::uint64_t size) {
  if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
  int result;
  do {
    result = ::ftruncate(fd_, static_cast<off_t>(size));
  } while (result != 0 && errno == EINTR);
  return result == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
}

std::error_code RecordFile::system_sync() {
  if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
  return ::fsync(fd_) == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
}

std::error_code RecordFile::system_map(std::span<const std::uint8_t>& bytes) const {
  const std::uint64_t size = this->size();
  // mmap refuses a length of zero, so an empty file is turned away here. size() also gives 0 when
  // fstat fails, which ends the same way.
  if (fd_ < 0 || size == 0) return std::make_error_code(std::errc::invalid_argument);
  void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd_, 0);
  if (mapping == MAP_FAILED) return {errno, std::generic_category()};
  bytes = {static_cast<const std::uint8_t*>(mapping), static_cast<std::size_t>(size)};
  return {};
}

std::error_code RecordFile::system_unmap(std::span<const std::uint8_t> bytes) {
  // Needs no descriptor, only the very span system_map produced, since the length must cover the
  // whole mapping. The cast is there because munmap takes a non-const pointer.
  if (::munmap(const_cast<std::uint8_t*>(bytes.data()), bytes.size()) == 0) return {};
  return {errno, std::generic_category()};
}

void RecordFile::close() {
  // fd_ becomes -1 before the close, so a second call, such as the destructor's, cannot close a
  // number the system has since given to another file.
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}
