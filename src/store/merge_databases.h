#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "store/file_system.h"
#include "store/new_database.h"
#include "store/record_file.h"

// Building a new database from the pages of several others, one database
// after another. The sources are only read.

// One source database, open for reading.
struct MergeSource {
  RecordFile header_file;
  RecordFile person_file;
  std::uint64_t header_count = 0;
};

enum class MergeFault {
  none,
  header_file_unreadable,  // missing, or it cannot be opened
  person_file_unreadable,
  header_size_wrong,  // not a whole number of records
  person_size_wrong,
  rewrite_unfinished,  // an interrupted deletion or change that cannot be finished or undone
  too_many_headers,    // together, more than 16-bit numbers can count
};

struct MergeSources {
  std::vector<MergeSource> sources;  // in the order given; all open when fault is none
  MergeFault fault = MergeFault::none;
  std::string faulty_directory;  // the source at fault; empty for too_many_headers
};

// Opens and checks every source directory before anything is copied, so
// that a merge either copies all of them or none. A source still holding an
// interrupted deletion, or a change cut short, is settled first, as an open
// would settle it. Each
// source's files are found in its directory, looked up by name once, and
// read through `fs`.
MergeSources open_merge_sources(std::span<const std::string> directories, FileSystem& fs);

// Writes the new database in the empty directory `made` (made in `parent`): the empty
// header, then the pages of the sources in order (each source's record 1
// is not a page), with their entries, renumbered as PageCopy says. See
// write_new_database for what a failure leaves.
NewDatabaseOutcome write_merged_database(FileSystem& fs, const DatabaseDirectory& parent,
                                         const MadeDirectory& made,
                                         std::span<const MergeSource> sources);
