#pragma once

#include <filesystem>
#include <string>

#include "large_database.h"
#include "scratch_folder.h"

// The largest database, made by make_large_database in a directory DATA of
// its own scratch folder, and removed with it.
class GeneratedDatabase {
 public:
  // `name` tells the benchmarks' folders apart.
  explicit GeneratedDatabase(const std::string& name,
                             LargeDatabaseKind kind = LargeDatabaseKind::sound);

  const std::filesystem::path& root() const { return root_.path(); }
  const std::filesystem::path& directory() const { return directory_; }

 private:
  ScratchFolder root_;
  std::filesystem::path directory_;
};

// Reads a file from start to end in blocks of a megabyte: the baseline of a
// pass over a database.
void read_whole(const std::filesystem::path& path);
