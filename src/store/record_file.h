#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <system_error>

class FileSystem;

// An open file of fixed-size records, read and written by position only: no
// operation relies on a file position left by another, so that threads may
// read at once. The one owner of the file descriptor; closed when
// destroyed. Move-only; not moved while a ReadingView of it is open.
//
// Only regular files are opened: a symbolic link is never followed, and a
// FIFO or a device is refused without waiting for it. Its writes,
// Its reads, writes, truncations and syncs go through the FileSystem that
// opened it (the operating system's when it was opened by path).
class RecordFile {
 public:
  enum class Mode {
    read_only,   // an existing file, for reading
    read_write,  // an existing file, for reading and writing
    create_new,  // a file that must not exist yet, created empty, read/write
  };

  RecordFile() = default;
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // A closed file when the system refuses; `error` then says why
  // (std::errc::no_such_file_or_directory for a file that is not there,
  // std::errc::too_many_symbolic_link_levels for a link,
  // std::errc::invalid_argument for what is not a regular file).
  static RecordFile open(const std::string& path, Mode mode, std::error_code& error);
  // As open, for the entry `name` of the directory open as `directory_fd`.
  static RecordFile open_at(int directory_fd, const std::string& name, Mode mode,
                            std::error_code& error);

  bool is_open() const { return fd_ >= 0; }

  // Size in bytes; 0 when closed or when the system cannot tell.
  std::uint64_t size() const;

  // Fills `out` from byte `offset` on. Whatever lies past the end of the file
  // or cannot be read is left zero, and the answer says why (see
  // FileSystem::read). While a ReadingView is open the bytes are copied from
  // it.
  [[nodiscard]] std::error_code read_at(std::uint64_t offset, std::span<std::uint8_t> out) const;

  // While a ReadingView is open, the `size` bytes from `offset` on, where
  // they all lie in the file; otherwise nothing. Valid while the view is.
  std::span<const std::uint8_t> mapped(std::uint64_t offset, std::size_t size) const;

  // Writes all of `data` at byte `offset`, growing the file as needed, and
  // says why a write fell short: a write that the system took only in part,
  // with no error of its own, is a full device.
  [[nodiscard]] std::error_code write(std::uint64_t offset, std::span<const std::uint8_t> data);

  // Cuts the file back (or out) to `size` bytes.
  [[nodiscard]] std::error_code truncate(std::uint64_t size);

  // Forces what was written to the storage device.
  [[nodiscard]] std::error_code sync();

  // The file's permission bits, so that a file written anew in its place
  // can be given them; 0 when closed or the system cannot tell.
  unsigned permissions() const;
  void set_permissions(unsigned permissions);

  // Whether the file has lost its last name (it, or its directory, was
  // removed): what is written to it then is lost when it is closed.
  bool unlinked() const;

  // Which file this is on its device, whatever its name now (its inode
  // number); 0 when closed or the system cannot tell.
  std::uint64_t identity() const;

  // The system calls themselves, past the FileSystem: for the
  // implementations of FileSystem only.
  std::error_code system_read(std::uint64_t offset, std::span<std::uint8_t> out) const;
  std::error_code system_write(std::uint64_t offset, std::span<const std::uint8_t> data);
  std::error_code system_truncate(std::uint64_t size);
  std::error_code system_sync();
  std::error_code system_map(std::span<const std::uint8_t>& bytes) const;
  static std::error_code system_unmap(std::span<const std::uint8_t> bytes);

  void close();

 private:
  explicit RecordFile(int fd) : fd_(fd) {}

  friend class ReadingView;
  friend class FileSystem;

  FileSystem& file_system() const;

  int fd_ = -1;
  FileSystem* fs_ = nullptr;  // null: the operating system's
  // The file's bytes in memory while a ReadingView is open.
  mutable const std::uint8_t* mapped_ = nullptr;
  mutable std::uint64_t mapped_size_ = 0;
};
