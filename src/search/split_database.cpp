#include "search/split_database.h"

#include <algorithm>
#include <array>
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
  AppendingWriter(FileSystem& fs, RecordFile& file) : fs_(fs), file_(file) { pending_.reserve(kWriteBlock); }

  void append(const std::uint8_t* record, std::size_t size) {
    pending_.insert(pending_.end(), record, record + size);
    if (pending_.size() >= kWriteBlock) flush();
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

bool copy_pages(FileSystem& fs, const OpenDatabase& db, std::span<const std::uint16_t> results,
                RecordFile& header_file, RecordFile& person_file) {
  RecordReader headers(db.header_file, kHeaderRecordSize);
  RecordReader persons(db.person_file, kPersonRecordSize);
  AppendingWriter new_headers(fs, header_file);
  AppendingWriter new_persons(fs, person_file);
  const std::array<std::uint8_t, kHeaderRecordSize> empty{};
  new_headers.append(empty.data(), empty.size());
  std::uint32_t next_person = 1;
  for (std::size_t k = 0; k < results.size(); ++k) {
    std::array<std::uint8_t, kHeaderRecordSize> header;
    const std::uint8_t* stored = headers.record(results[k]);
    std::copy(stored, stored + header.size(), header.begin());
    const std::size_t count = slot_count(header.data());
    for (std::size_t slot = 0; slot < count; ++slot) {
      const std::uint8_t* found =
          persons.record(slot_at(header.data(), slot), consecutive_run(header.data(), slot, count));
      std::array<std::uint8_t, kPersonRecordSize> person;
      std::copy(found, found + person.size(), person.begin());
      put_u16(person.data() + kPersonHeaderNo.offset, static_cast<std::uint16_t>(k + 2));
      new_persons.append(person.data(), person.size());
      put_slot(header.data(), slot, next_person++);
    }
    new_headers.append(header.data(), header.size());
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
  const bool written = copy_pages(fs, db, results, header_file, person_file);
  header_file.close();
  person_file.close();
  if (written) return SplitOutcome::written;
  remove_database(fs, directory);
  return SplitOutcome::write_failed;
}
