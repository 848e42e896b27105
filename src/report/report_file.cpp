#include "report/report_file.h"

#include <algorithm>
#include <span>
#include <streambuf>
#include <system_error>
#include <vector>

#include "report/block_buffer.h"
#include "store/replace_file.h"

namespace {
// Passes everything written on to the end of the file beside, until a
// write fails; then keeps why.
class FileAppender final : public std::streambuf {
 public:
  explicit FileAppender(FileBeside& file) : file_(file) {}
  std::error_code error() const { return error_; }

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
    if (!error_) error_ = file_.append(std::span(bytes, static_cast<std::size_t>(n)));
    return !error_;
  }

  FileBeside& file_;
  std::error_code error_;
};

// Writes what `write` writes into `file`; the first failure, if any.
std::error_code write_all(FileBeside& file, const std::function<void(std::ostream&)>& write) {
  FileAppender appender(file);
  bool written = false;
  {
    BlockBuffer blocks(appender);
    std::ostream out(&blocks);
    write(out);
    written = static_cast<bool>(out.flush());
  }
  if (appender.error()) return appender.error();
  return written ? std::error_code() : std::make_error_code(std::errc::io_error);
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

// Replaces the report `name` with what `write` writes, given `permissions`.
ReportOutcome write_anew(FileSystem& fs, const DatabaseDirectory& directory,
                         const std::string& name, unsigned permissions,
                         const std::function<void(std::ostream&)>& write) {
  bool begun = false;
  const std::error_code error =
      replace_file(fs, directory, name, permissions, [&](FileBeside& file) {
        begun = true;
        return write_all(file, write);
      });
  if (!error) return ReportOutcome::written;
  return begun ? ReportOutcome::write_failed : ReportOutcome::not_created;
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
                             const std::string& name, ReportEncoding encoding,
                             const std::function<void(std::ostream&)>& write) {
  // Anything else in its place (a link, a device) is replaced: the report
  // is written anew, nothing of the old one is kept.
  const OldReport old = open_old_report(fs, directory, name);
  if (old.may_not_be_written()) return ReportOutcome::not_created;
  return write_anew(fs, directory, name, old.file.permissions(),
                    [&](std::ostream& out) { write_encoded(out, encoding, write); });
}

ReportOutcome append_to_report(FileSystem& fs, const DatabaseDirectory& directory,
                               const std::string& name, ReportEncoding encoding,
                               const std::function<void(std::ostream&)>& write) {
  // The old report is copied into the new one: one that cannot be read as
  // a file of its own is never replaced.
  const OldReport old = open_old_report(fs, directory, name);
  if (!old.file.is_open() && !old.missing()) return ReportOutcome::not_created;
  return write_anew(fs, directory, name, old.file.permissions(), [&](std::ostream& out) {
    if (old.file.is_open() && !copy_whole_file(old.file, out)) out.setstate(std::ios::badbit);
    write_encoded(out, encoding, write);
  });
}
