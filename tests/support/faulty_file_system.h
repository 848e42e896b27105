#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/durable_state.h"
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
//
// As a `power_loss`, it is a crash, and lose_power() then drops whatever
// was not forced to the device (see DurableState); as a `torn_power_loss`
// it keeps the first half of every write that was not.
class FaultyFileSystem final : public PassThroughFileSystem {
 public:
  enum class Mode { once, crash, power_loss, torn_power_loss };
  enum class Steps { changes, reads };
  FaultyFileSystem(int fail_at, Mode mode, Steps steps = Steps::changes)
      : fail_at_(fail_at), mode_(mode), steps_kind_(steps) {}

  std::error_code open_directory(const std::string& path, DatabaseDirectory& directory) override {
    return step("open directory " + path) ? real().open_directory(path, directory) : failure();
  }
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
    if (!step("write")) return failure();
    if (tracked()) durable_.before_write(file, offset, data.data(), data.size());
    return real().write(file, offset, data);
  }
  std::error_code truncate(RecordFile& file, std::uint64_t size) override {
    if (!step("truncate")) return failure();
    if (tracked()) durable_.before_truncate(file, size);
    return real().truncate(file, size);
  }
  std::error_code sync(RecordFile& file) override {
    if (!step("sync")) return failure();
    const std::error_code error = real().sync(file);
    if (!error && tracked()) durable_.synced(file);
    return error;
  }
  std::error_code sync_directory(const DatabaseDirectory& directory) override {
    if (!step("sync directory")) return failure();
    const std::error_code error = real().sync_directory(directory);
    if (!error && tracked()) durable_.synced_directory(directory);
    return error;
  }
  std::error_code rename(const DatabaseDirectory& directory, const std::string& from,
                         const std::string& to) override {
    if (!step("rename " + from + " " + to)) return failure();
    if (tracked()) durable_.before_entries_change(directory);
    const std::error_code error = real().rename(directory, from, to);
    if (!error && tracked()) durable_.renamed(directory, from, to);
    return error;
  }
  std::error_code remove(const DatabaseDirectory& directory, const std::string& name) override {
    if (!step("remove " + name)) return failure();
    if (tracked() && directory.has_entry(name)) durable_.before_entries_change(directory);
    return real().remove(directory, name);
  }

  // After a run as a power loss: the files as the device held them.
  void lose_power() {
    if (tracked()) durable_.lose_power(mode_ == Mode::torn_power_loss);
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
    const bool creating = mode == RecordFile::Mode::create_new;
    if (!step((creating ? "create " : "open ") + name)) {
      error = failure();
      return RecordFile();
    }
    if (tracked() && creating) durable_.before_entries_change(directory);
    RecordFile file = PassThroughFileSystem::open_file(directory, name, mode, error);
    if (tracked()) durable_.opened(directory, name, file);
    return file;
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
    return !(n == fail_at_ || (mode_ != Mode::once && fail_at_ >= 0 && n > fail_at_));
  }
  bool tracked() const { return mode_ == Mode::power_loss || mode_ == Mode::torn_power_loss; }

  int fail_at_;
  Mode mode_;
  Steps steps_kind_;
  int steps_ = 0;
  std::vector<std::string> log_;
  std::vector<std::string> calls_;
  int failed_call_ = -1;
  DurableState durable_;
};

// How a run of `mode` is named in a trace: "crash at ", ...
inline std::string fault_name(FaultyFileSystem::Mode mode) {
  switch (mode) {
    case FaultyFileSystem::Mode::once:
      return "failure of ";
    case FaultyFileSystem::Mode::crash:
      return "crash at ";
    case FaultyFileSystem::Mode::power_loss:
      return "power loss at ";
    case FaultyFileSystem::Mode::torn_power_loss:
      return "torn power loss at ";
  }
  return "";
}

// The faults a program's own error handling must meet, and those with the
// power losses, which only what it forces to the device survives.
inline const std::vector<FaultyFileSystem::Mode> kFailures = {FaultyFileSystem::Mode::once,
                                                              FaultyFileSystem::Mode::crash};
inline const std::vector<FaultyFileSystem::Mode> kFailuresAndPowerLosses = {
    FaultyFileSystem::Mode::once, FaultyFileSystem::Mode::crash, FaultyFileSystem::Mode::power_loss,
    FaultyFileSystem::Mode::torn_power_loss};

// The number of the first step of `log` that is `what`; -1 when none is.
inline int step_number(const std::vector<std::string>& log, const std::string& what) {
  for (std::size_t n = 0; n < log.size(); ++n) {
    if (log[n] == what) return static_cast<int>(n);
  }
  return -1;
}

// Runs `command` once for every step it takes, that step failing in each
// of `modes` in turn; after each run (and the power loss, if it is one),
// `check` is called with the words naming the fault, for a trace. Each run of the command must
// begin by putting back the files as they were before the first: the last
// run, in which no step fails, is not checked.
inline void for_every_failing_step(const std::function<void(FileSystem&)>& command,
                                   const std::function<void(const std::string&)>& check,
                                   FaultyFileSystem::Steps steps = FaultyFileSystem::Steps::changes,
                                   const std::vector<FaultyFileSystem::Mode>& modes = kFailures) {
  for (const auto mode : modes) {
    for (int fail_at = 0;; ++fail_at) {
      FaultyFileSystem faulty(fail_at, mode, steps);
      command(faulty);
      faulty.lose_power();
      if (faulty.steps() <= fail_at) break;
      check(fault_name(mode) + faulty.failed_step() + " (step " + std::to_string(fail_at) + ")");
    }
  }
}
