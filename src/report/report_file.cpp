#include "report/report_file.h"

#include <filesystem>
#include <span>
#include <streambuf>
#include <system_error>

#include "report/block_buffer.h"

namespace {
// Passes everything written on to the file at the end of what it holds,
// through the file system, until a write fails.
class FileAppender final : public std::streambuf {
 public:
  FileAppender(FileSystem& fs, RecordFile& file, std::uint64_t offset)
      : fs_(fs), file_(file), offset_(offset) {}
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
    failed_ = failed_ || !fs_.write(file_, offset_, std::span(bytes, static_cast<std::size_t>(n)));
    if (!failed_) offset_ += static_cast<std::uint64_t>(n);
    return !failed_;
  }

  FileSystem& fs_;
  RecordFile& file_;
  std::uint64_t offset_;
  bool failed_ = false;
};

// Writes what `write` writes from byte `offset` of `file` on; true when
// all of it reached the file and the device.
bool write_all(FileSystem& fs, RecordFile& file, std::uint64_t offset,
               const std::function<void(std::ostream&)>& write) {
  FileAppender appender(fs, file, offset);
  bool written = false;
  {
    BlockBuffer blocks(appender);
    std::ostream out(&blocks);
    write(out);
    written = static_cast<bool>(out.flush());
  }
  return written && !appender.failed() && fs.sync(file);
}

std::string directory_of(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}
}  // namespace

ReportOutcome append_to_report(FileSystem& fs, const std::string& path,
                               const std::function<void(std::ostream&)>& write) {
  std::error_code error;
  RecordFile file = RecordFile::open(path, RecordFile::Mode::read_write, error);
  const bool made = !file.is_open() && error == std::errc::no_such_file_or_directory;
  if (made) file = fs.create(path);
  if (!file.is_open()) return ReportOutcome::not_created;
  const std::uint64_t size = file.size();
  if (write_all(fs, file, size, write)) return ReportOutcome::written;
  if (!made) return file.truncate(size) ? ReportOutcome::left_partial : ReportOutcome::write_failed;
  file.close();
  return fs.remove(path) ? ReportOutcome::write_failed : ReportOutcome::left_partial;
}

ReportOutcome replace_report(FileSystem& fs, const std::string& path,
                             const std::string& temporary_path,
                             const std::function<void(std::ostream&)>& write) {
  // A temporary file left by a run that was cut short is no one's.
  if (!fs.remove(temporary_path)) return ReportOutcome::not_created;
  RecordFile file = fs.create(temporary_path);
  if (!file.is_open()) return ReportOutcome::not_created;
  const bool written = write_all(fs, file, 0, write);
  file.close();
  if (!written || !fs.rename(temporary_path, path)) {
    fs.remove(temporary_path);
    return ReportOutcome::write_failed;
  }
  fs.sync_directory(directory_of(path));
  return ReportOutcome::written;
}
