#include "export/library_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "export/export_output.h"

namespace {
constexpr int kWriteFailed = 74;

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

std::string temporary_folder() {
  const char* folder = std::getenv("TMPDIR");
  return folder && *folder ? folder : "/tmp";
}

std::string output_name(const std::string& output) {
  return output == "-" ? "standard output" : output;
}
}  // namespace

int write_library_file(const std::string& output, std::ostream& out, std::ostream& err,
                       const FillLibraryFile& fill) {
  const bool copied = output == "-" || names_special_file(output);
  std::error_code error;
  const std::string temporary =
      make_temporary_beside(copied ? temporary_folder() + "/rolvane-export" : output, error);
  if (temporary.empty()) return report_write_failure(err, output_name(output), error);
  const std::string failure = fill(temporary);
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    err << "rolvane: export: " << output_name(output) << ": " << failure << '\n';
    return kWriteFailed;
  }
  error = copied ? copy_into(temporary, output, out) : put_in_place(temporary, output);
  if (copied || error) ::unlink(temporary.c_str());
  if (error) return report_write_failure(err, output_name(output), error);
  return 0;
}
