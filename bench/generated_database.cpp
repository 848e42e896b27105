#include "generated_database.h"

#include <unistd.h>

#include <fstream>
#include <vector>

#include "large_database.h"

namespace fs = std::filesystem;

GeneratedDatabase::GeneratedDatabase(const std::string& name)
    : root_(fs::temp_directory_path() / ("rolvane_" + name + "_" + std::to_string(::getpid()))),
      directory_(root_ / "DATA") {
  fs::create_directories(directory_);
  make_large_database(directory_.string());
}

GeneratedDatabase::~GeneratedDatabase() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void read_whole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> block(1 << 20);
  // The bytes land in the block, which the compiler cannot see through.
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
  }
}
