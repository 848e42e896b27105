#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "store/record_file.h"

// The file-system calls that write a database's files anew and put them in
// place of the old ones, behind one interface so that a test can make any of
// them fail, once or from some step on, the way a full disk or a crash
// would. Every call answers whether it succeeded.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // A new empty file for reading and writing; closed when it cannot be made,
  // also when a file of that name is there already.
  virtual RecordFile create(const std::string& path) = 0;
  virtual bool write(RecordFile& file, std::uint64_t offset, std::span<const std::uint8_t> data) = 0;
  // Forces the file's contents to the storage device.
  virtual bool sync(RecordFile& file) = 0;
  // Forces the directory's entries (files made, renamed, removed) to the
  // storage device.
  virtual bool sync_directory(const std::string& directory) = 0;
  // Puts `from` in the place of `to` in one step: whoever looks finds either
  // the old file at `to` or the new one, never neither.
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  // True also when there was no such file.
  virtual bool remove(const std::string& path) = 0;
};

// The operating system's file system.
FileSystem& real_file_system();
