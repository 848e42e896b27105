#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "store/file_system.h"

// The real file system, but step `fail_at` (counting every call from 0)
// fails without doing anything. As a `crash`, every step after it fails
// too: the program is gone and what it left on disk is all there is.
class FaultyFileSystem final : public FileSystem {
 public:
  enum class Mode { once, crash };
  FaultyFileSystem(int fail_at, Mode mode) : fail_at_(fail_at), mode_(mode) {}

  RecordFile create(const std::string& path) override {
    return step("create " + name(path)) ? real().create(path) : RecordFile();
  }
  bool write(RecordFile& file, std::uint64_t offset, std::span<const std::uint8_t> data) override {
    return step("write") && real().write(file, offset, data);
  }
  bool sync(RecordFile& file) override { return step("sync") && real().sync(file); }
  bool sync_directory(const std::string& directory) override {
    return step("sync directory") && real().sync_directory(directory);
  }
  bool rename(const std::string& from, const std::string& to) override {
    return step("rename " + name(from) + " " + name(to)) && real().rename(from, to);
  }
  bool remove(const std::string& path) override {
    return step("remove " + name(path)) && real().remove(path);
  }

  int steps() const { return steps_; }
  const std::vector<std::string>& log() const { return log_; }

 private:
  static FileSystem& real() { return real_file_system(); }
  static std::string name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
  }

  // Whether this step may go ahead.
  bool step(const std::string& what) {
    const int n = steps_++;
    log_.push_back(what);
    return !(n == fail_at_ || (mode_ == Mode::crash && fail_at_ >= 0 && n > fail_at_));
  }

  int fail_at_;
  Mode mode_;
  int steps_ = 0;
  std::vector<std::string> log_;
};

// The number of the first step of `log` that is `what`; -1 when none is.
inline int step_number(const std::vector<std::string>& log, const std::string& what) {
  for (std::size_t n = 0; n < log.size(); ++n) {
    if (log[n] == what) return static_cast<int>(n);
  }
  return -1;
}

// Runs `command` once for every step it takes, that step failing, first
// once, then as a crash from it on; after each run, `check` is called with
// the words naming the fault, for a trace. Each run of the command must
// begin by putting back the files as they were before the first: the last
// run, in which no step fails, is not checked.
inline void for_every_failing_step(const std::function<void(FileSystem&)>& command,
                                   const std::function<void(const std::string&)>& check) {
  for (const auto mode : {FaultyFileSystem::Mode::once, FaultyFileSystem::Mode::crash}) {
    for (int fail_at = 0;; ++fail_at) {
      FaultyFileSystem faulty(fail_at, mode);
      command(faulty);
      if (faulty.steps() <= fail_at) break;
      check((mode == FaultyFileSystem::Mode::crash ? "crash at " : "failure of ") +
            faulty.log()[static_cast<std::size_t>(fail_at)] + " (step " + std::to_string(fail_at) +
            ")");
    }
  }
}
