#pragma once

#include <filesystem>
#include <string>

// The largest database, made by make_large_database in a directory DATA of
// its own under the system's temporary directory, and removed with it.
class GeneratedDatabase {
 public:
  // `name` tells the benchmarks' directories apart.
  explicit GeneratedDatabase(const std::string& name);
  ~GeneratedDatabase();
  GeneratedDatabase(const GeneratedDatabase&) = delete;
  GeneratedDatabase& operator=(const GeneratedDatabase&) = delete;

  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path directory_;
};

// Reads a file from start to end in blocks of a megabyte: the baseline of a
// pass over a database.
void read_whole(const std::filesystem::path& path);
