#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

#include "store/file_system.h"
#include "store/header_record.h"
#include "store/person_record.h"
#include "store/record_file.h"

// Fills the new files of a database with pages copied from others, so that
// the new database is consistent by itself: its headers are numbered in the
// order they are copied, its person records in the order of the pages and
// within a page in slot order, every slot names its entry's new record and
// every entry's header_no its page's new record. Person records that no
// copied slot names are left behind.
//
// Records are read and written a block at a time: a database of 65,535
// pages is copied with a few thousand system calls, not millions.
class PageCopy {
 public:
  // `header_file` and `person_file` are new and empty; both must outlive
  // the copy.
  PageCopy(FileSystem& fs, RecordFile& header_file, RecordFile& person_file);

  // Appends the empty header, record 1 of every header file.
  void append_empty_header();

  // Appends header n of `source_headers` (1 <= n <= its count) and the
  // entries its slots name in `source_persons`, up to the first empty slot;
  // the slots after them are cleared. A slot that names no record of the
  // source (past its last) is left out, the entries after it closing up.
  // The entries are read when their block is written out: the source files
  // must stay open, and unchanged, until finish().
  void copy_page(const RecordFile& source_headers, const RecordFile& source_persons,
                 std::uint16_t n);
  // The same for headers first..last of `source_headers`, all of which it
  // holds, read a block of headers at a time.
  void copy_pages(const RecordFile& source_headers, const RecordFile& source_persons,
                  std::uint32_t first, std::uint32_t last);

  // Appends `header` as a page whose entries are `entries`, in order (at
  // most a page's slots of them): its slots name their new records, the
  // slots after them are cleared.
  void append_page(HeaderRecord header, std::span<const PersonBytes> entries);

  // Writes out what is still buffered. Answers why the first read or write
  // that failed failed: a record that could not be read is a copy that
  // must not be used, as much as one that could not be written.
  [[nodiscard]] std::error_code finish();

  std::uint32_t headers_appended() const { return headers_appended_; }
  std::uint32_t persons_appended() const { return persons_appended_; }

 private:
  class Appender {
   public:
    Appender(FileSystem& fs, RecordFile& file) : fs_(fs), file_(file) {}
    void append(const std::uint8_t* record, std::size_t size);
    // Room for `size` more bytes (a megabyte at most) at the end, filled by
    // the caller before the next call.
    std::uint8_t* extend(std::size_t size);
    // Whether `size` more bytes fit before the block must be written out.
    bool fits(std::size_t size) const;
    std::size_t used() const { return used_; }
    std::uint8_t* at(std::size_t offset) { return pending_.get() + offset; }
    [[nodiscard]] std::error_code flush();

   private:
    FileSystem& fs_;
    RecordFile& file_;
    // Left unset until filled: clearing a block that is written over at
    // once would cost as much as the copying.
    std::unique_ptr<std::uint8_t[]> pending_;
    std::size_t used_ = 0;
    std::uint64_t offset_ = 0;
    std::error_code error_;
  };

  // Where the bytes of person records still to be read go: `size` bytes of
  // `source` from `from` on, to the persons' block at `at`.
  struct PendingRead {
    const RecordFile* source;
    std::uint64_t from;
    std::size_t at;
    std::size_t size;
  };
  // The `records` records at `at` in the persons' block, once read, belong
  // to header `header_no`.
  struct PendingStamp {
    std::size_t at;
    std::size_t records;
    std::uint16_t header_no;
  };

  void copy_header(HeaderBytes& bytes, const RecordFile& source_persons,
                   std::uint64_t person_count);
  std::size_t copy_entries(const RecordFile& source_persons, std::uint64_t person_count,
                           std::uint32_t* slots, std::size_t count);
  // Room for `size` bytes at the end of the persons' block: their offset
  // in it.
  std::size_t reserve_persons(std::size_t size);
  // Appends the `records` records of `source` from record `first` on, as
  // entries of header `header_no`.
  void read_persons(const RecordFile& source, std::uint32_t first, std::size_t records,
                    std::uint16_t header_no);
  // Reads what the persons' block waits for, before it is written out.
  void complete_reads();

  void note(std::error_code error);

  Appender headers_;
  Appender persons_;
  // Runs of person records that continue each other, page after page, are
  // read in one go: a database made in order is read a block at a time.
  std::vector<PendingRead> reads_;
  std::vector<PendingStamp> stamps_;
  std::error_code read_error_;
  std::uint32_t headers_appended_ = 0;
  std::uint32_t persons_appended_ = 0;
};
