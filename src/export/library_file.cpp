#include "export/library_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "exit/exit_status.h"
#include "export/export_output.h"
#include "store/replace_file.h"

namespace {
// Copies the finished file into `target`, which is never replaced.
std::error_code copy_into(const std::string& from, ExportOutput& target) {
  const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {errno, std::generic_category()};
  std::error_code error;
  char block[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = {errno, std::generic_category()};
    if (n <= 0) break;
    target.write({block, static_cast<std::size_t>(n)});
  }
  ::close(fd);
  if (error) return error;  // the target, never finished, is abandoned
  return target.finish();
}

std::error_code copy_into(const std::string& from, const std::string& output, std::ostream& out) {
  std::error_code error;
  std::optional<ExportOutput> target;
  if (output == "-") {
    target.emplace(out);
  } else {
    target.emplace(output, error);
    if (error) return error;
  }
  return copy_into(from, *target);
}

// A file of the library's own in the temporary folder, for a device or
// pipe, which is never replaced: the library needs a file it can seek in.
std::string private_temporary(std::error_code& error) {
  const char* folder = std::getenv("TMPDIR");
  std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/rolvane-export-XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    error = {errno, std::generic_category()};
    return {};
  }
  ::close(fd);
  return pattern;
}

std::string output_name(const std::string& output) {
  return output == "-" ? "standard output" : output;
}

int report_fill_failure(std::ostream& err, const std::string& output, const std::string& failure) {
  err << "rolvane: export: " << output_name(output) << ": " << failure << '\n';
  return kExitIoError;
}

int copy_to_special(const std::string& output, std::ostream& out, std::ostream& err,
                    const FillLibraryFile& fill) {
  std::error_code error;
  const std::string temporary = private_temporary(error);
  if (temporary.empty()) return report_write_failure(err, output_name(output), error);
  const std::string failure = fill(temporary);
  if (failure.empty()) error = copy_into(temporary, output, out);
  ::unlink(temporary.c_str());
  if (!failure.empty()) return report_fill_failure(err, output, failure);
  if (error) return report_write_failure(err, output_name(output), error);
  return 0;
}
}  // namespace

int write_library_file(const std::string& output, std::ostream& out, std::ostream& err,
                       const FillLibraryFile& fill, FileSystem& fs) {
  if (output == "-" || names_special_file(output)) return copy_to_special(output, out, err, fill);
  // The library writes the file beside by its path; it is forced, renamed
  // and its folder forced as every replaced file is.
  std::error_code error;
  const OutputPlace place = output_place(fs, output, error);
  if (error) return report_write_failure(err, output, error);
  std::string failure;
  error = replace_file(fs, place.directory, place.name, place.permissions, [&](FileBeside& file) {
    failure = fill(path_beside(output, file.name()));
    return failure.empty() ? std::error_code() : std::make_error_code(std::errc::io_error);
  });
  if (!failure.empty()) return report_fill_failure(err, output, failure);
  if (error) return report_write_failure(err, output, error);
  return 0;
}
