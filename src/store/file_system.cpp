/*
 * Ties each opened file to the file system that opened it, and carries out the database's calls on
 * the operating system. The public open gets a file from the virtual open_file and then sets the
 * link, so a derived class supplies only the raw opening. SystemFileSystem hands file work to
 * RecordFile's system functions and does directory work with POSIX calls relative to the
 * directory's descriptor.
 */
#include "store/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

RecordFile FileSystem::open(const DatabaseDirectory& directory, const std::string& name,
                            RecordFile::Mode mode, std::error_code& error) {
  RecordFile file = open_file(directory, name, mode, error);
  // Only an open file is linked; a failed one goes back as open_file made it, with the reason in
  // `error`.
  if (file.is_open()) file.fs_ = this;
  return file;
}

RecordFile FileSystem::create(const DatabaseDirectory& directory, const std::string& name) {
  std::error_code error;
  // The reason is dropped here, so a caller that needs it calls open with create_new instead.
  return open(directory, name, RecordFile::Mode::create_new, error);
}

namespace {

std::error_code gone() {
  return std::make_error_code(std::errc::no_such_file_or_directory);
}

// Must run straight after the failed call, before anything else can overwrite errno.
std::error_code last_error() {
  return {errno, std::generic_category()};
}

class SystemFileSystem final : public FileSystem {
 public:
  std::error_code open_directory(const std::string& path, DatabaseDirectory& directory) override {
    std::error_code error;
    directory = DatabaseDirectory::open(path, error);
    return error;
  }

  std::error_code read(const RecordFile& file, std::uint64_t offset,
                       std::span<std::uint8_t> out) override {
    return file.system_read(offset, out);
  }

  std::error_code write(RecordFile& file, std::uint64_t offset,
                        std::span<const std::uint8_t> data) override {
    // Tested before the write, because the system would accept data for a file without a name and
    // lose it at the last close.
    if (file.unlinked()) return gone();
    return file.system_write(offset, data);
  }

  std::error_code truncate(RecordFile& file, std::uint64_t size) override {
    if (file.unlinked()) return gone();
    return file.system_truncate(size);
  }

  std::error_code sync(RecordFile& file) override {
    if (file.unlinked()) return gone();
    return file.system_sync();
  }

  std::error_code sync_directory(const DatabaseDirectory& directory) override {
    if (directory.gone()) return gone();
    return ::fsync(directory.fd()) == 0 ? std::error_code() : last_error();
  }

  std::error_code rename(const DatabaseDirectory& directory, const std::string& from,
                         const std::string& to) override {
    return ::renameat(directory.fd(), from.c_str(), directory.fd(), to.c_str()) == 0
               ? std::error_code()
               : last_error();
  }

  std::error_code remove(const DatabaseDirectory& directory, const std::string& name) override {
    // errno is looked at only when unlinkat has failed, so an old ENOENT cannot matter.
    return ::unlinkat(directory.fd(), name.c_str(), 0) == 0 || errno == ENOENT ? std::error_code()
                                                                               : last_error();
  }

  std::error_code map(const RecordFile& file, std::span<const std::uint8_t>& bytes) override {
    return file.system_map(bytes);
  }

  std::error_code unmap(std::span<const std::uint8_t> bytes) override {
    return RecordFile::system_unmap(bytes);
  }

 protected:
  RecordFile open_file(const DatabaseDirectory& directory, const std::string& name,
                       RecordFile::Mode mode, std::error_code& error) override {
    return RecordFile::open_at(directory.fd(), name, mode, error);
  }
};

}  // namespace

FileSystem& real_file_system() {
  // Made on the first call and shared by every later one.
  static SystemFileSystem system;
  return system;
}
