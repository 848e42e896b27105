#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/pass_through_file_system.h"

// The real file system, but step `fail_at` (counting every call from 0)
// fails without doing anything, as a full disk or a failing device would.
// As a `crash`, every step after it fails too: the program is gone and what
// it left on disk is all there is. A `fail_at` of -1 fails nothing and only
// logs. Each step is logged as what it did ("write", "rename ro$tmphd
// rol$head.dta", ...). The steps are the calls that change files, or, as
// `Steps::reads`, the reads alone, the other calls then passing untouched
// but for mappings, which are refused, so that every read of a file is a
// call of its own that can fail.
class FaultyFileSystem final : public PassThroughFileSystem {
 public:
  enum class Mode { once, crash };
  enum class Steps { changes, reads };
  FaultyFileSystem(int fail_at, Mode mode, Steps steps = Steps::changes)
      : fail_at_(fail_at), mode_(mode), steps_kind_(steps) {}

  std::error_code read(const RecordFile& file, std::uint64_t offset,
                       std::span<std::uint8_t> out) override {
    if (!read_step("read")) {
      std::fill(out.begin(), out.end(), std::uint8_t{0});
      return failure();
    }
    return real().read(file, offset, out);
  }
  std::error_code map(const RecordFile& file, std::span<const std::uint8_t>& bytes) override {
    calls_.push_back("map");
    return steps_kind_ == Steps::changes ? real().map(file, bytes) : failure();
  }
  std::error_code write(RecordFile& file, std::uint64_t offset,
                        std::span<const std::uint8_t> data) override {
    return step("write") ? real().write(file, offset, data) : failure();
  }
  std::error_code truncate(RecordFile& file, std::uint64_t size) override {
    return step("truncate") ? real().truncate(file, size) : failure();
  }
  std::error_code sync(RecordFile& file) override {
    return step("sync") ? real().sync(file) : failure();
  }
  std::error_code sync_directory(const DatabaseDirectory& directory) override {
    return step("sync directory") ? real().sync_directory(directory) : failure();
  }
  std::error_code rename(const DatabaseDirectory& directory, const std::string& from,
                         const std::string& to) override {
    return step("rename " + from + " " + to) ? real().rename(directory, from, to) : failure();
  }
  std::error_code remove(const DatabaseDirectory& directory, const std::string& name) override {
    return step("remove " + name) ? real().remove(directory, name) : failure();
  }

  int steps() const { return steps_; }
  // The steps, in order.
  const std::vector<std::string>& log() const { return log_; }
  // Every call, counted as a step or not, in order; and where in them the
  // step that failed first was (-1: none failed).
  const std::vector<std::string>& calls() const { return calls_; }
  int failed_call() const { return failed_call_; }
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

  // Whether this call may go ahead.
  bool step(const std::string& what) {
    calls_.push_back(what);
    return steps_kind_ == Steps::reads || counted_step(what);
  }
  bool read_step(const std::string& what) {
    calls_.push_back(what);
    return steps_kind_ == Steps::changes || counted_step(what);
  }
  bool counted_step(const std::string& what) {
    const int n = steps_++;
    log_.push_back(what);
    if (n == fail_at_) failed_call_ = static_cast<int>(calls_.size()) - 1;
    return !(n == fail_at_ || (mode_ == Mode::crash && fail_at_ >= 0 && n > fail_at_));
  }

  int fail_at_;
  Mode mode_;
  Steps steps_kind_;
  int steps_ = 0;
  std::vector<std::string> log_;
  std::vector<std::string> calls_;
  int failed_call_ = -1;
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
inline void for_every_failing_step(
    const std::function<void(FileSystem&)>& command,
    const std::function<void(const std::string&)>& check,
    FaultyFileSystem::Steps steps = FaultyFileSystem::Steps::changes) {
  for (const auto mode : {FaultyFileSystem::Mode::once, FaultyFileSystem::Mode::crash}) {
    for (int fail_at = 0;; ++fail_at) {
      FaultyFileSystem faulty(fail_at, mode, steps);
      command(faulty);
      if (faulty.steps() <= fail_at) break;
      check((mode == FaultyFileSystem::Mode::crash ? "crash at " : "failure of ") +
            faulty.failed_step() + " (step " + std::to_string(fail_at) + ")");
    }
  }
}
