/*
 * Opens and checks the sources of a merge, then copies their pages, one source after another, into
 * a new database. The files opened by open_merge_sources stay open in each MergeSource, and
 * write_merged_database reads through them. It repeats none of the checks, so it must be given
 * only sources that passed them all. PageCopy puts off reading entries, so the sources must stay
 * open until write_new_database returns.
 */
#include "store/merge_databases.h"

#include "store/database_file.h"
#include "store/database_lock.h"
#include "store/database_rewrite.h"
#include "store/fixed_records.h"
#include "store/header_layout.h"
#include "store/open_database.h"
#include "store/page_copy.h"
#include "store/person_layout.h"
#include "store/rollback_journal.h"

namespace {
RecordFile open_for_reading(FileSystem& fs, const DatabaseDirectory& directory,
                            const std::string& name) {
  // The reason is dropped because a failed open shows as a file that is not open, which
  // open_source turns into that file's fault.
  std::error_code ignored;
  return fs.open(directory, entry_as_recovered(directory, directory.find_entry(name)),
                 RecordFile::Mode::read_only, ignored);
}

MergeFault open_source(FileSystem& fs, const std::string& path, MergeSource& source) {
  std::error_code ignored;
  const DatabaseDirectory directory = DatabaseDirectory::open(path, ignored);
  // A source that another program has open is that program's to recover:
  // it is read as its switch will end.
  const bool open_elsewhere = lock_database(directory) == DatabaseLock::held_elsewhere;
  // The two calls answer in opposite senses: false from the first means failure, as does a set
  // error from the second. The journal is tried only once the rewrite is settled.
  if (!open_elsewhere &&
      (!recover_interrupted_rewrite(directory, fs) || roll_back_journal(directory, fs))) {
    return MergeFault::rewrite_unfinished;
  }
  source.header_file = open_for_reading(fs, directory, kHeaderFileName);
  if (!source.header_file.is_open()) return MergeFault::header_file_unreadable;
  source.person_file = open_for_reading(fs, directory, kPersonFileName);
  if (!source.person_file.is_open()) return MergeFault::person_file_unreadable;
  if (source.header_file.size() % kHeaderRecordSize != 0) return MergeFault::header_size_wrong;
  if (source.person_file.size() % kPersonRecordSize != 0) return MergeFault::person_size_wrong;
  source.header_count = count_records(source.header_file, kHeaderRecordSize);
  return MergeFault::none;
}

// The pages of a source: its headers but record 1.
std::uint64_t page_count(const MergeSource& source) {
  // The test keeps an empty header file from wrapping 0 - 1 to a huge count.
  return source.header_count > 1 ? source.header_count - 1 : 0;
}
}  // namespace

MergeSources open_merge_sources(std::span<const std::string> directories, FileSystem& fs) {
  MergeSources result;
  // Starts at 1 for the new database's own empty header: sources of 3 and 5 headers add 2 and 4,
  // making 7.
  std::uint64_t headers = 1;
  for (const std::string& directory : directories) {
    MergeSource& source = result.sources.emplace_back();
    result.fault = open_source(fs, directory, source);
    if (result.fault != MergeFault::none) {
      result.faulty_directory = directory;
      return result;
    }
    headers += page_count(source);
  }
  if (headers > kMaxHeaderCount) result.fault = MergeFault::too_many_headers;
  return result;
}

NewDatabaseOutcome write_merged_database(FileSystem& fs, const DatabaseDirectory& parent,
                                         const MadeDirectory& made,
                                         std::span<const MergeSource> sources) {
  return write_new_database(fs, parent, made, [&](PageCopy& copy) {
    for (const MergeSource& source : sources) {
      // The 64-bit counter can pass 65,535 and end the loop, where a 16-bit one would wrap to 0.
      for (std::uint64_t n = 2; n <= source.header_count; ++n) {
        copy.copy_page(source.header_file, source.person_file, static_cast<std::uint16_t>(n));
      }
    }
  });
}
