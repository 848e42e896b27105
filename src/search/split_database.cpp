#include "search/split_database.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "search/header_slots.h"
#include "search/record_reader.h"
#include "store/database_file.h"
#include "store/header_layout.h"
#include "store/little_endian.h"
#include "store/person_layout.h"

namespace {
constexpr std::size_t kWriteBlock = 1 << 20;

// Appends records to a new file a block at a time; remembers the first
// write that failed.
class AppendingWriter {
 public:
  AppendingWriter(FileSystem& fs, RecordFile& file) : fs_(fs), file_(file) {
    pending_.reserve(kWriteBlock);
  }

  // Room for `size` more bytes at the end, to be filled before the next
  // call.
  std::uint8_t* extend(std::size_t size) {
    if (pending_.size() + size > kWriteBlock) flush();
    pending_.resize(pending_.size() + size);
    return pending_.data() + pending_.size() - size;
  }

  bool finish() {
    flush();
    return ok_;
  }

 private:
  void flush() {
    if (pending_.empty()) return;
    ok_ = ok_ && fs_.write(file_, offset_, pending_);
    offset_ += pending_.size();
    pending_.clear();
  }

  FileSystem& fs_;
  RecordFile& file_;
  std::vector<std::uint8_t> pending_;
  std::uint64_t offset_ = 0;
  bool ok_ = true;
};

// The entries of one page, read in runs of consecutive records straight
// into the new person file's buffer; renumbers the page's slots and the
// entries' header_no as it goes.
void copy_entries(std::uint8_t* header, std::uint16_t new_header_no, std::uint32_t& next_person,
                  RecordReader& persons, AppendingWriter& new_persons) {
  const std::size_t count = slot_count(header);
  for (std::size_t slot = 0; slot < count;) {
    const std::size_t run = consecutive_run(header, slot, count);
    std::uint8_t* out = new_persons.extend(run * kPersonRecordSize);
    persons.copy(slot_at(header, slot), run, out);
    for (std::size_t i = 0; i < run; ++i, ++slot) {
      put_u16(out + i * kPersonRecordSize + kPersonHeaderNo.offset, new_header_no);
      put_slot(header, slot, next_person++);
    }
  }
}

bool copy_pages(FileSystem& fs, const OpenDatabase& db, std::span<const std::uint16_t> results,
                RecordFile& header_file, RecordFile& person_file) {
  RecordReader headers(db.header_file, kHeaderRecordSize, RecordReader::Pattern::scattered);
  RecordReader persons(db.person_file, kPersonRecordSize, RecordReader::Pattern::scattered);
  AppendingWriter new_headers(fs, header_file);
  AppendingWriter new_persons(fs, person_file);
  std::fill_n(new_headers.extend(kHeaderRecordSize), kHeaderRecordSize, 0);
  std::uint32_t next_person = 1;
  for (std::size_t k = 0; k < results.size(); ++k) {
    std::uint8_t* header = new_headers.extend(kHeaderRecordSize);
    headers.copy(results[k], 1, header);
    copy_entries(header, static_cast<std::uint16_t>(k + 2), next_person, persons, new_persons);
  }
  const bool headers_written = new_headers.finish();
  return new_persons.finish() && headers_written;
}

void remove_database(FileSystem& fs, const std::string& directory) {
  fs.remove(header_file_path(directory));
  fs.remove(person_file_path(directory));
  std::error_code ignored;
  std::filesystem::remove(directory, ignored);
}
}  // namespace

SplitOutcome write_split_database(FileSystem& fs, const OpenDatabase& db,
                                  std::span<const std::uint16_t> results,
                                  const std::string& directory) {
  RecordFile header_file = fs.create(header_file_path(directory));
  if (!header_file.is_open()) return SplitOutcome::header_file_not_created;
  RecordFile person_file = fs.create(person_file_path(directory));
  if (!person_file.is_open()) {
    header_file.close();
    remove_database(fs, directory);
    return SplitOutcome::person_file_not_created;
  }
  // Only a database that reached the disk is reported as written.
  const bool written = copy_pages(fs, db, results, header_file, person_file) &&
                       fs.sync(header_file) && fs.sync(person_file);
  header_file.close();
  person_file.close();
  if (written) return SplitOutcome::written;
  remove_database(fs, directory);
  return SplitOutcome::write_failed;
}
