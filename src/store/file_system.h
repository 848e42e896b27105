#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <system_error>

#include "store/database_directory.h"
#include "store/record_file.h"

// Every file-system call that touches a database: opening and making its
// files in their directory, reading, writing, cutting back and syncing
// them, mapping them for a long pass, renaming and removing them, and
// syncing the directory. Behind one interface so that a test can make any
// of them fail, once or from some step on, the way a failing disk, a full
// one or a crash would. Names are entries of the directory given, never
// paths looked up anew. Every call answers why it failed, if it did.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens the entry `name` of `directory` as `mode` says (only a regular
  // file, never through a link; see RecordFile). A closed file when that
  // fails, and `error` says why. The file's reads, writes, truncations and
  // syncs go through this FileSystem.
  RecordFile open(const DatabaseDirectory& directory, const std::string& name,
                  RecordFile::Mode mode, std::error_code& error);
  // A new empty file for reading and writing; closed when it cannot be
  // made, also when an entry of that name is there already.
  RecordFile create(const DatabaseDirectory& directory, const std::string& name);

  // Opens the folder at `path` into `directory`, for a file that is named
  // by its path (an export's output, a report) and written in it.
  [[nodiscard]] virtual std::error_code open_directory(const std::string& path,
                                                       DatabaseDirectory& directory) = 0;

  // Fills `out` from byte `offset` on. What cannot be read is left zero;
  // a file that ends before `out` is full answers std::errc::io_error.
  [[nodiscard]] virtual std::error_code read(const RecordFile& file, std::uint64_t offset,
                                             std::span<std::uint8_t> out) = 0;
  [[nodiscard]] virtual std::error_code write(RecordFile& file, std::uint64_t offset,
                                              std::span<const std::uint8_t> data) = 0;
  [[nodiscard]] virtual std::error_code truncate(RecordFile& file, std::uint64_t size) = 0;
  // Forces the file's contents to the storage device.
  [[nodiscard]] virtual std::error_code sync(RecordFile& file) = 0;
  // Forces the directory's entries (files made, renamed, removed) to the
  // storage device.
  [[nodiscard]] virtual std::error_code sync_directory(const DatabaseDirectory& directory) = 0;
  // Puts `from` in the place of `to` in one step: whoever looks finds either
  // the old file at `to` or the new one, never neither.
  [[nodiscard]] virtual std::error_code rename(const DatabaseDirectory& directory,
                                               const std::string& from, const std::string& to) = 0;
  // No error also when there was no such entry.
  [[nodiscard]] virtual std::error_code remove(const DatabaseDirectory& directory,
                                               const std::string& name) = 0;
  // The whole of the non-empty `file` in memory, for reading only, until
  // unmap is given the same bytes (see ReadingView).
  [[nodiscard]] virtual std::error_code map(const RecordFile& file,
                                            std::span<const std::uint8_t>& bytes) = 0;
  [[nodiscard]] virtual std::error_code unmap(std::span<const std::uint8_t> bytes) = 0;

 protected:
  virtual RecordFile open_file(const DatabaseDirectory& directory, const std::string& name,
                               RecordFile::Mode mode, std::error_code& error) = 0;
};

// The operating system's file system. A write to a file that has lost its
// name (its database's directory was removed) is refused as
// std::errc::no_such_file_or_directory, since nothing written there would
// last.
FileSystem& real_file_system();
