#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <system_error>

// An open file of fixed-size records, read and written by position only: no
// operation relies on a file position left by another, so that threads may
// read at once. The one owner of the file descriptor; closed when
// destroyed. Move-only; not moved while a ReadingView of it is open.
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
  // (std::errc::no_such_file_or_directory for a file that is not there).
  static RecordFile open(const std::string& path, Mode mode, std::error_code& error);

  bool is_open() const { return fd_ >= 0; }

  // Size in bytes; 0 when closed or when the system cannot tell.
  std::uint64_t size() const;

  // Fills `out` from byte `offset` on. Whatever lies past the end of the file
  // or cannot be read is left zero; the result says whether all was read.
  bool read_at(std::uint64_t offset, std::span<std::uint8_t> out) const;

  // While a ReadingView is open, the `size` bytes from `offset` on, where
  // they all lie in the file; otherwise nothing. Valid while the view is.
  std::span<const std::uint8_t> mapped(std::uint64_t offset, std::size_t size) const;

  // Writes all of `data` at byte `offset`, growing the file as needed.
  bool write_at(std::uint64_t offset, std::span<const std::uint8_t> data);

  // As write_at, and says why a write fell short: a write that the system
  // took only in part, with no error of its own, is a full device.
  [[nodiscard]] std::error_code write(std::uint64_t offset, std::span<const std::uint8_t> data);

  // Cuts the file back (or out) to `size` bytes.
  [[nodiscard]] std::error_code truncate(std::uint64_t size);

  // Forces what was written to the storage device.
  bool sync();

  void close();

 private:
  explicit RecordFile(int fd) : fd_(fd) {}

  friend class ReadingView;

  int fd_ = -1;
  // The file's bytes in memory while a ReadingView is open.
  mutable const std::uint8_t* mapped_ = nullptr;
  mutable std::uint64_t mapped_size_ = 0;
};
