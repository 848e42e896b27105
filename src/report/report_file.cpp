#include "report/report_file.h"

#include <algorithm>
#include <span>
#include <streambuf>
#include <system_error>
#include <vector>

#include "report/block_buffer.h"

namespace {
// Passes everything written on to the file, from its start, through the
// file system, until a write fails.
class FileAppender final : public std::streambuf {
 public:
  FileAppender(FileSystem& fs, RecordFile& file) : fs_(fs), file_(file) {}
  bool failed() const { return failed_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char one = traits_type::to_char_type(c);
    return put(&one, 1) ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override { return put(s, n) ? n : 0; }

 private:
  bool put(const char* s, std::streamsize n) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(s);
    failed_ = failed_ || fs_.write(file_, offset_, std::span(bytes, static_cast<std::size_t>(n)));
    if (!failed_) offset_ += static_cast<std::uint64_t>(n);
    return !failed_;
  }

  FileSystem& fs_;
  RecordFile& file_;
  std::uint64_t offset_ = 0;
  bool failed_ = false;
};

// Writes what `write` writes into the empty `file`; true when all of it
// reached the file and the device.
bool write_all(FileSystem& fs, RecordFile& file, const std::function<void(std::ostream&)>& write) {
  FileAppender appender(fs, file);
  bool written = false;
  {
    BlockBuffer blocks(appender);
    std::ostream out(&blocks);
    write(out);
    written = static_cast<bool>(out.flush());
  }
  return written && !appender.failed() && !fs.sync(file);
}
// Copies all of `file` to `out`; false when it cannot all be read.
bool copy_whole_file(const RecordFile& file, std::ostream& out) {
  std::vector<std::uint8_t> block(1 << 16);
  const std::uint64_t size = file.size();
  for (std::uint64_t at = 0; at < size; at += block.size()) {
    const std::span<std::uint8_t> part(block.data(),
                                       std::min<std::uint64_t>(block.size(), size - at));
    if (file.read_at(at, part)) return false;
    out.write(reinterpret_cast<const char*>(part.data()),
              static_cast<std::streamsize>(part.size()));
  }
  return true;
}

// Writes the report anew under `temporary_name` with `permissions` (0: the
// new file's own), then renames it over `name`.
ReportOutcome write_beside(FileSystem& fs, const DatabaseDirectory& directory,
                           const std::string& name, const std::string& temporary_name,
                           unsigned permissions, const std::function<void(std::ostream&)>& write) {
  // A temporary file left by a run that was cut short is no one's.
  if (fs.remove(directory, temporary_name)) return ReportOutcome::not_created;
  RecordFile file = fs.create(directory, temporary_name);
  if (!file.is_open()) return ReportOutcome::not_created;
  if (permissions != 0) file.set_permissions(permissions);
  const bool written = write_all(fs, file, write);
  file.close();
  if (!written || fs.rename(directory, temporary_name, name)) {
    (void)fs.remove(directory, temporary_name);
    return ReportOutcome::write_failed;
  }
  (void)fs.sync_directory(directory);
  return ReportOutcome::written;
}

// The report file `name` as it is, open for writing too, so that a report
// the user may not change is not replaced either. `error` says why it is
// not open; no such file is no fault.
struct OldReport {
  RecordFile file;
  std::error_code error;
  bool may_not_be_written() const {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::read_only_file_system;
  }
  bool missing() const { return error == std::errc::no_such_file_or_directory; }
};

OldReport open_old_report(FileSystem& fs, const DatabaseDirectory& directory,
                          const std::string& name) {
  OldReport old;
  old.file = fs.open(directory, name, RecordFile::Mode::read_write, old.error);
  return old;
}
}  // namespace

ReportOutcome replace_report(FileSystem& fs, const DatabaseDirectory& directory,
                             const std::string& name, const std::string& temporary_name,
                             ReportEncoding encoding,
                             const std::function<void(std::ostream&)>& write) {
  // Anything else in its place (a link, a device) is replaced: the report
  // is written anew, nothing of the old one is kept.
  const OldReport old = open_old_report(fs, directory, name);
  if (old.may_not_be_written()) return ReportOutcome::not_created;
  return write_beside(fs, directory, name, temporary_name, old.file.permissions(),
                      [&](std::ostream& out) { write_encoded(out, encoding, write); });
}

ReportOutcome append_to_report(FileSystem& fs, const DatabaseDirectory& directory,
                               const std::string& name, const std::string& temporary_name,
                               ReportEncoding encoding,
                               const std::function<void(std::ostream&)>& write) {
  // The old report is copied into the new one: one that cannot be read as
  // a file of its own is never replaced.
  const OldReport old = open_old_report(fs, directory, name);
  if (!old.file.is_open() && !old.missing()) return ReportOutcome::not_created;
  return write_beside(fs, directory, name, temporary_name, old.file.permissions(),
                      [&](std::ostream& out) {
                        if (old.file.is_open() && !copy_whole_file(old.file, out)) {
                          out.setstate(std::ios::badbit);
                        }
                        write_encoded(out, encoding, write);
                      });
}
