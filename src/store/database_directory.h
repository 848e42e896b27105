#pragma once

#include <string>
#include <system_error>

// A database's directory, held open from the moment it is chosen: every
// file of the database is found, made, renamed and removed relative to it,
// so that a directory renamed behind the program's back, and another put
// under its old name, never mix. Move-only; closed when destroyed.
class DatabaseDirectory {
 public:
  DatabaseDirectory() = default;
  ~DatabaseDirectory();
  DatabaseDirectory(DatabaseDirectory&& other) noexcept;
  DatabaseDirectory& operator=(DatabaseDirectory&& other) noexcept;
  DatabaseDirectory(const DatabaseDirectory&) = delete;
  DatabaseDirectory& operator=(const DatabaseDirectory&) = delete;

  // The directory at `path`, the one time it is looked up by name; closed
  // when it cannot be opened, and `error` says why.
  static DatabaseDirectory open(const std::string& path, std::error_code& error);
  // Makes the new subdirectory `name` of `parent` and opens it at once,
  // so that what is written into it afterwards lands in the directory made
  // and no other put under its name. Closed when either fails; `error`
  // says why (file_exists for any entry of that name).
  static DatabaseDirectory make(const DatabaseDirectory& parent, const std::string& name,
                                std::error_code& error);

  bool is_open() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // The path it was opened by: for messages only, never opened again.
  const std::string& path() const { return path_; }

  // Whether an entry of that exact name is there (a link counts, unfollowed).
  bool has_entry(const std::string& name) const;
  // The entry `name` names: `name` itself when it is there; else the entry
  // whose name equals it ignoring case (the first in name order, should
  // there be several); else `name` in lower case, where a new file belongs.
  std::string find_entry(const std::string& name) const;
  // Whether the directory was removed after it was opened.
  bool gone() const;
  // Removes the subdirectory `name` when it is empty; true when it went.
  bool remove_empty_subdirectory(const std::string& name) const;

 private:
  DatabaseDirectory(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  void close();

  int fd_ = -1;
  std::string path_;
};
