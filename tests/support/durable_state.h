#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "store/database_directory.h"
#include "store/record_file.h"

// What a power loss would leave of what was written through a file system:
// the bytes of each file as last forced, the entries of each directory as
// last forced, as leveldb's fault-injection environment keeps them. Told of
// every change before it is made and of every sync after it succeeded; the
// files and directories it was not told of are as the device holds them.
class DurableState {
 public:
  // `file`, opened or made as the entry `name` of `directory`.
  void opened(const DatabaseDirectory& directory, const std::string& name, const RecordFile& file) {
    if (file.is_open()) paths_[file.identity()] = path_of(directory, name);
  }

  void before_write(const RecordFile& file, std::uint64_t offset, const std::uint8_t* data,
                    std::size_t size) {
    unsynced(file).changes.push_back({offset, std::string(data, data + size), false});
  }
  void before_truncate(const RecordFile& file, std::uint64_t size) {
    unsynced(file).changes.push_back({size, {}, true});
  }
  void synced(const RecordFile& file) {
    files_.erase(file.identity());
    // A removed entry that comes back brings the bytes forced last.
    for (auto& [directory, entries] : directories_) {
      for (auto& [name, entry] : entries) {
        if (entry.identity == file.identity()) entry.bytes = contents(paths_[file.identity()]);
      }
    }
  }

  // Before an entry of `directory` is made, renamed or removed.
  void before_entries_change(const DatabaseDirectory& directory) {
    const std::string path = absolute(directory);
    if (directories_.count(path) != 0) return;
    std::map<std::string, Entry>& entries = directories_[path];
    for (const auto& [name, identity] : listing(path)) {
      entries[name] = {identity, durable_contents(identity, path + "/" + name)};
    }
  }
  void renamed(const DatabaseDirectory& directory, const std::string& from, const std::string& to) {
    for (auto& [identity, path] : paths_) {
      if (path == path_of(directory, from)) path = path_of(directory, to);
    }
  }
  void synced_directory(const DatabaseDirectory& directory) {
    directories_.erase(absolute(directory));
  }

  // Puts every file and directory back as the device held them. With
  // `keep_part`, of each write not forced its first half is kept, as a
  // device that lost power half way through a write may keep.
  void lose_power(bool keep_part) {
    for (const auto& [path, entries] : directories_) restore_entries(path, entries);
    for (const auto& [identity, file] : files_) {
      const auto at = paths_.find(identity);
      if (at == paths_.end() || identity_of(at->second) != identity) continue;
      write_contents(at->second, keep_part ? file.part_kept() : file.durable);
    }
    files_.clear();
    directories_.clear();
  }

 private:
  struct Change {
    std::uint64_t offset;  // the size, for a truncation
    std::string bytes;
    bool truncation;
  };
  struct UnsyncedFile {
    std::string durable;
    std::vector<Change> changes;

    std::string part_kept() const {
      std::string kept = durable;
      for (const Change& change : changes) {
        if (change.truncation) {
          kept.resize(change.offset);
          continue;
        }
        const std::string part = change.bytes.substr(0, (change.bytes.size() + 1) / 2);
        if (kept.size() < change.offset + part.size()) kept.resize(change.offset + part.size());
        std::copy(part.begin(), part.end(),
                  kept.begin() + static_cast<std::ptrdiff_t>(change.offset));
      }
      return kept;
    }
  };
  struct Entry {
    std::uint64_t identity;
    std::string bytes;
  };

  UnsyncedFile& unsynced(const RecordFile& file) {
    const auto [at, added] = files_.try_emplace(file.identity());
    if (added) at->second.durable = contents(paths_[file.identity()]);
    return at->second;
  }

  std::string durable_contents(std::uint64_t identity, const std::string& path) const {
    const auto at = files_.find(identity);
    return at != files_.end() ? at->second.durable : contents(path);
  }

  void restore_entries(const std::string& path, const std::map<std::string, Entry>& entries) {
    for (const auto& [name, identity] : listing(path)) {
      const auto kept = entries.find(name);
      if (kept == entries.end() || kept->second.identity != identity) {
        std::filesystem::remove(path + "/" + name);
      }
    }
    const std::map<std::string, std::uint64_t> now = listing(path);
    for (const auto& [name, entry] : entries) {
      const auto there = now.find(name);
      if (there != now.end() && there->second == entry.identity) continue;
      const auto unsynced = files_.find(entry.identity);
      write_contents(path + "/" + name,
                     unsynced != files_.end() ? unsynced->second.durable : entry.bytes);
    }
  }

  static std::string absolute(const DatabaseDirectory& directory) {
    return std::filesystem::absolute(directory.path()).lexically_normal().string();
  }
  static std::string path_of(const DatabaseDirectory& directory, const std::string& name) {
    return absolute(directory) + "/" + name;
  }
  static std::uint64_t identity_of(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_ino) : 0;
  }
  static std::map<std::string, std::uint64_t> listing(const std::string& path) {
    std::map<std::string, std::uint64_t> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      if (entry.is_regular_file()) {
        names[entry.path().filename().string()] = identity_of(entry.path().string());
      }
    }
    return names;
  }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void write_contents(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  std::map<std::uint64_t, std::string> paths_;   // each file's path as last opened or renamed
  std::map<std::uint64_t, UnsyncedFile> files_;  // files changed since forced, by identity
  // Directories whose entries changed since forced: their entries as forced.
  std::map<std::string, std::map<std::string, Entry>> directories_;
};
