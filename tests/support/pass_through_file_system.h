/*
 * Forwards file-system calls to the real one, so that a derived class can change some and leave
 * the rest alone. Opens arrive at the protected open_file, which a derived class overrides and
 * calls in turn for the opens it lets through. The second class does this to refuse writing while
 * reads still reach the disk.
 */
#pragma once

#include <string>

#include "store/file_system.h"

// The real file system, call for call: a test double overrides only the
// calls it changes.
class PassThroughFileSystem : public FileSystem {
 public:
  std::error_code open_directory(const std::string& path, DatabaseDirectory& directory) override {
    return real().open_directory(path, directory);
  }
  std::error_code read(const RecordFile& file, std::uint64_t offset,
                       std::span<std::uint8_t> out) override {
    return real().read(file, offset, out);
  }
  std::error_code write(RecordFile& file, std::uint64_t offset,
                        std::span<const std::uint8_t> data) override {
    return real().write(file, offset, data);
  }
  std::error_code truncate(RecordFile& file, std::uint64_t size) override {
    return real().truncate(file, size);
  }
  std::error_code sync(RecordFile& file) override { return real().sync(file); }
  std::error_code sync_directory(const DatabaseDirectory& directory) override {
    return real().sync_directory(directory);
  }
  std::error_code rename(const DatabaseDirectory& directory, const std::string& from,
                         const std::string& to) override {
    return real().rename(directory, from, to);
  }
  std::error_code remove(const DatabaseDirectory& directory, const std::string& name) override {
    return real().remove(directory, name);
  }
  std::error_code map(const RecordFile& file, std::span<const std::uint8_t>& bytes) override {
    return real().map(file, bytes);
  }
  std::error_code unmap(std::span<const std::uint8_t> bytes) override {
    return real().unmap(bytes);
  }

 protected:
  // Hands over to the real system's public open, with the mode unchanged; error is filled in
  // there.
  RecordFile open_file(const DatabaseDirectory& directory, const std::string& name,
                       RecordFile::Mode mode, std::error_code& error) override {
    return real().open(directory, name, mode, error);
  }

  // Fetched anew at each call, so the wrapper keeps no file system or other state of its own.
  static FileSystem& real() { return real_file_system(); }
};

// A file system on which nothing may be written, as a read-only medium or
// another user's files: every open that would write is refused with
// `refusal`, and so is every write.
class WriteRefusingFileSystem final : public PassThroughFileSystem {
 public:
  explicit WriteRefusingFileSystem(std::errc refusal) : refusal_(refusal) {}
  // Of the calls that change files, write, truncate and the writing opens are refused; sync,
  // rename and remove still reach the real files.
  std::error_code write(RecordFile&, std::uint64_t, std::span<const std::uint8_t>) override {
    return std::make_error_code(refusal_);
  }
  std::error_code truncate(RecordFile&, std::uint64_t) override {
    return std::make_error_code(refusal_);
  }

 protected:
  RecordFile open_file(const DatabaseDirectory& directory, const std::string& name,
                       RecordFile::Mode mode, std::error_code& error) override {
    // Every mode but read_only counts as writing, create_new included, so a refused open never
    // makes a file.
    if (mode == RecordFile::Mode::read_only) {
      return PassThroughFileSystem::open_file(directory, name, mode, error);
    }
    // Nothing was opened: the caller gets an empty RecordFile and finds the reason in error.
    error = std::make_error_code(refusal_);
    return RecordFile();
  }

 private:
  std::errc refusal_;
};
