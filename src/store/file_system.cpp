#include "store/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

class SystemFileSystem final : public FileSystem {
 public:
  RecordFile create(const std::string& path) override {
    std::error_code error;
    return RecordFile::open(path, RecordFile::Mode::create_new, error);
  }

  bool write(RecordFile& file, std::uint64_t offset, std::span<const std::uint8_t> data) override {
    return file.write_at(offset, data);
  }

  bool sync(RecordFile& file) override { return file.sync(); }

  bool sync_directory(const std::string& directory) override {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
  }

  bool rename(const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0;
  }

  bool remove(const std::string& path) override {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
  }
};

}  // namespace

FileSystem& real_file_system() {
  static SystemFileSystem system;
  return system;
}
