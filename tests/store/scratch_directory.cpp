/*
 * Gives the store tests a directory of their own and helpers that read and write whole files in
 * it.
 */
#include "scratch_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() {
  std::string templ = (fs::temp_directory_path() / "rolvane-store-XXXXXX").string();
  // mkdtemp replaces the X's in the string's own buffer, so templ holds the real path afterwards.
  if (::mkdtemp(templ.data()) == nullptr) ADD_FAILURE() << "cannot make " << templ;
  path_ = templ;
}

ScratchDirectory::~ScratchDirectory() {
  // With an error_code, remove_all reports a failed removal there instead of throwing out of the
  // destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::vector<std::uint8_t> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> pattern_bytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // Values run from 1 to 251 and then start again.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i % 251 + 1);
  return bytes;
}
