#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/pass_through_file_system.h"

// The real file system, but step `fail_at` (counting every call from 0)
// fails without doing anything, as a full disk or a failing device would.
// As a `crash`, every step after it fails too: the program is gone and what
// it left on disk is all there is. A `fail_at` of -1 fails nothing and only
// logs. Each step is logged as what it did ("write", "rename ro$tmphd
// rol$head.dta", ...).
class FaultyFileSystem final : public PassThroughFileSystem {
 public:
  enum class Mode { once, crash };
  FaultyFileSystem(int fail_at, Mode mode) : fail_at_(fail_at), mode_(mode) {}

  std::error_code open_directory(const std::string& path, DatabaseDirectory& directory) override {
    return step("open directory " + path) ? real().open_directory(path, directory) : failure();
  }
  std::error_code write(RecordFile& file, std::uint64_t offset,
                        std::span<const std::uint8_t> data) override {
    return step("write") ? real().write(file, offset, data) : failure();
  }
  std::error_code truncate(RecordFile& file, std::uint64_t size) override {
    return step("truncate") ? real().truncate(file, size) : failure();
  }
  bool sync(RecordFile& file) override { return step("sync") && real().sync(file); }
  bool sync_directory(const DatabaseDirectory& directory) override {
    return step("sync directory") && real().sync_directory(directory);
  }
  bool rename(const DatabaseDirectory& directory, const std::string& from,
              const std::string& to) override {
    return step("rename " + from + " " + to) && real().rename(directory, from, to);
  }
  bool remove(const DatabaseDirectory& directory, const std::string& name) override {
    return step("remove " + name) && real().remove(directory, name);
  }

  int steps() const { return steps_; }
  const std::vector<std::string>& log() const { return log_; }
  // The step that failed first, as logged; empty when none did.
  std::string failed_step() const {
    return fail_at_ >= 0 && fail_at_ < steps_ ? log_[static_cast<std::size_t>(fail_at_)] : "";
  }

 protected:
  RecordFile open_file(const DatabaseDirectory& directory, const std::string& name,
                       RecordFile::Mode mode, std::error_code& error) override {
    const char* verb = mode == RecordFile::Mode::create_new ? "create " : "open ";
    if (step(verb + name)) return PassThroughFileSystem::open_file(directory, name, mode, error);
    error = failure();
    return RecordFile();
  }

 private:
  static std::error_code failure() { return std::make_error_code(std::errc::io_error); }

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
            faulty.failed_step() + " (step " + std::to_string(fail_at) + ")");
    }
  }
}
