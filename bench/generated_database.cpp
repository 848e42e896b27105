#include "generated_database.h"

#include <fstream>
#include <vector>

namespace fs = std::filesystem;

GeneratedDatabase::GeneratedDatabase(const std::string& name, LargeDatabaseKind kind)
    : root_(name), directory_(root_ / "DATA") {
  fs::create_directories(directory_);
  make_large_database(directory_.string(), kLargestPageCount, kMostEntriesPerPage, kind);
}

void read_whole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> block(1 << 20);
  // The bytes land in the block, which the compiler cannot see through.
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
  }
}
