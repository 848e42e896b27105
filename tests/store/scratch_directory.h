#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A fresh directory under the system's temporary directory, removed with
// everything in it when the test ends.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::vector<std::uint8_t> file_bytes(const std::string& path);
void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes);

// `size` bytes, none of them zero, differing from their neighbours.
std::vector<std::uint8_t> pattern_bytes(std::size_t size);
