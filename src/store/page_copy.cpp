/*
 * Builds a new database's header and person files through two block buffers. For each copied page,
 * copy_entries renumbers the slots and copy_header then appends the header. The person bytes are
 * only given room in the persons' block at that point, with a read and a stamp queued for them.
 * complete_reads fills that room and must run before the block is flushed, which reserve_persons
 * and finish see to. Read errors gather in read_error_ and write errors in each Appender, until
 * finish answers with one of them.
 */
#include "store/page_copy.h"

#include <algorithm>
#include <span>

#include "store/fixed_records.h"
#include "store/header_record.h"
#include "store/header_slots.h"
#include "store/little_endian.h"
#include "store/person_layout.h"

namespace {
// About a megabyte: the system calls vanish beside the copying.
constexpr std::size_t kWriteBlock = 1 << 20;

}  // namespace

void PageCopy::Appender::append(const std::uint8_t* record, std::size_t size) {
  std::copy_n(record, size, extend(size));
}

bool PageCopy::Appender::fits(std::size_t size) const {
  return used_ + size <= kWriteBlock;
}

// Flushing makes the block start again at offset 0, so a pointer or offset handed out earlier is
// good only until the next call that does not fit.
std::uint8_t* PageCopy::Appender::extend(std::size_t size) {
  // A failed write is kept in error_, which finish() answers.
  if (!fits(size)) (void)flush();
  if (!pending_) pending_ = std::make_unique_for_overwrite<std::uint8_t[]>(kWriteBlock);
  used_ += size;
  return pending_.get() + used_ - size;
}

std::error_code PageCopy::Appender::flush() {
  if (used_ > 0) {
    const std::error_code error = fs_.write(file_, offset_, std::span(pending_.get(), used_));
    if (!error_) error_ = error;
    // The offset moves on even after a failed write, so later blocks keep their places; the first
    // error is kept and makes the whole copy fail.
    offset_ += used_;
    used_ = 0;
  }
  return error_;
}

PageCopy::PageCopy(FileSystem& fs, RecordFile& header_file, RecordFile& person_file)
    : headers_(fs, header_file), persons_(fs, person_file) {}

void PageCopy::append_empty_header() {
  const HeaderBytes bytes = encode_header(empty_header());
  headers_.append(bytes.data(), bytes.size());
  ++headers_appended_;
}

void PageCopy::copy_page(const RecordFile& source_headers, const RecordFile& source_persons,
                         std::uint16_t n) {
  HeaderBytes bytes;
  note(read_clamped_record(source_headers, n, bytes));
  copy_header(bytes, source_persons, count_records(source_persons, kPersonRecordSize));
}

void PageCopy::copy_pages(const RecordFile& source_headers, const RecordFile& source_persons,
                          std::uint32_t first, std::uint32_t last) {
  constexpr std::uint32_t kBlockHeaders = kWriteBlock / kHeaderRecordSize;
  const std::uint64_t person_count = count_records(source_persons, kPersonRecordSize);
  std::vector<std::uint8_t> block(std::size_t{kBlockHeaders} * kHeaderRecordSize);
  HeaderBytes bytes;
  for (std::uint32_t n = first; n <= last; n += kBlockHeaders) {
    // The last block may be short: the count is cut to the headers left, so that nothing past
    // `last` is read.
    const std::uint32_t count = std::min(kBlockHeaders, last - n + 1);
    const std::span read(block.data(), std::size_t{count} * kHeaderRecordSize);
    note(source_headers.read_at((n - 1) * std::uint64_t{kHeaderRecordSize}, read));
    for (std::uint32_t k = 0; k < count; ++k) {
      std::copy_n(read.data() + std::size_t{k} * kHeaderRecordSize, kHeaderRecordSize,
                  bytes.begin());
      copy_header(bytes, source_persons, person_count);
    }
  }
}

void PageCopy::copy_header(HeaderBytes& bytes, const RecordFile& source_persons,
                           std::uint64_t person_count) {
  HeaderRecord header = decode_header(bytes);
  // copy_entries overwrites the slots in place and takes the page's number from headers_appended_,
  // so it must run before this header is counted.
  const std::size_t count =
      copy_entries(source_persons, person_count, header.person_slots.data(), entry_count(header));
  // Slots after the entries name records of the source that were not
  // copied: left in place they would name another page's records here.
  std::fill(header.person_slots.begin() + static_cast<std::ptrdiff_t>(count),
            header.person_slots.end(), 0u);
  bytes = encode_header(header);
  headers_.append(bytes.data(), bytes.size());
  ++headers_appended_;
}

// The entries are already in memory, so they are put into the block at once, with no read or stamp
// queued. The room still comes from reserve_persons, since earlier pages may have reads waiting in
// the same block.
void PageCopy::append_page(HeaderRecord header, std::span<const PersonBytes> entries) {
  const auto header_no = static_cast<std::uint16_t>(headers_appended_ + 1);
  header.person_slots.fill(0);
  for (std::size_t slot = 0; slot < entries.size() && slot < kPersonSlotCount; ++slot) {
    std::uint8_t* person = persons_.at(reserve_persons(kPersonRecordSize));
    std::copy(entries[slot].begin(), entries[slot].end(), person);
    std::fill_n(person + kPersonReserved.offset, kPersonReserved.size, std::uint8_t{0});
    put_u16(person + kPersonHeaderNo.offset, header_no);
    header.person_slots[slot] = ++persons_appended_;
  }
  const HeaderBytes bytes = encode_header(header);
  headers_.append(bytes.data(), bytes.size());
  ++headers_appended_;
}

// Each entry is written as the person file's reader hands it out: its
// reserved bytes zero, whatever the source held there. A slot that names
// no record of the source has nothing to copy: it is left out and the
// entries after it close up, so that no slot of the new database lies
// outside its person file. Answers the number of entries copied.
std::size_t PageCopy::copy_entries(const RecordFile& source_persons, std::uint64_t person_count,
                                   std::uint32_t* slots, std::size_t count) {
  const auto header_no = static_cast<std::uint16_t>(headers_appended_ + 1);
  std::size_t copied = 0;
  for (std::size_t slot = 0; slot < count;) {
    const std::size_t run =
        stored_run([slots](std::size_t i) { return slots[i]; }, slot, count, person_count);
    if (run == 0) {
      ++slot;
      continue;
    }
    read_persons(source_persons, slots[slot], run, header_no);
    // New numbers go into the same array, and `copied` never passes `slot`, so no slot is
    // overwritten before it is read. With 100 source records, 40 persons already appended and
    // slots 7, 8, 900, 12, the runs are 7-8 and 12; 900 is skipped, the slots become 41, 42, 43
    // and the answer is 3.
    for (std::size_t k = 0; k < run; ++k, ++slot) slots[copied++] = ++persons_appended_;
  }
  return copied;
}

std::size_t PageCopy::reserve_persons(std::size_t size) {
  // Queued reads and stamps hold offsets into the current block, so they are carried out before
  // extend flushes it and reuses its space.
  if (!persons_.fits(size)) complete_reads();
  persons_.extend(size);
  return persons_.used() - size;
}

void PageCopy::read_persons(const RecordFile& source, std::uint32_t first, std::size_t records,
                            std::uint16_t header_no) {
  const std::size_t size = records * kPersonRecordSize;
  const std::size_t at = reserve_persons(size);
  const std::uint64_t from = (first - 1) * std::uint64_t{kPersonRecordSize};
  // A run joins the read before it only if it goes on from it both in the source and in the block:
  // records 5-6 and then 7-9 of one source become a single read of five.
  if (!reads_.empty() && reads_.back().source == &source &&
      reads_.back().from + reads_.back().size == from &&
      reads_.back().at + reads_.back().size == at) {
    reads_.back().size += size;
  } else {
    reads_.push_back({&source, from, at, size});
  }
  // Stamps are kept apart from reads because one joined read can cover entries of several pages,
  // each with its own header number.
  stamps_.push_back({at, records, header_no});
}

void PageCopy::complete_reads() {
  for (const PendingRead& r : reads_) {
    note(r.source->read_at(r.from, std::span(persons_.at(r.at), r.size)));
  }
  // Stamping comes after all the reads, which would otherwise put the source's reserved bytes and
  // old header numbers back over it.
  for (const PendingStamp& s : stamps_) {
    for (std::size_t k = 0; k < s.records; ++k) {
      std::uint8_t* person = persons_.at(s.at + k * kPersonRecordSize);
      std::fill_n(person + kPersonReserved.offset, kPersonReserved.size, std::uint8_t{0});
      put_u16(person + kPersonHeaderNo.offset, s.header_no);
    }
  }
  reads_.clear();
  stamps_.clear();
}

void PageCopy::note(std::error_code error) {
  if (!read_error_) read_error_ = error;
}

std::error_code PageCopy::finish() {
  complete_reads();
  // Both files are flushed even if the first fails. A read error is answered ahead of a write
  // error, and a header error ahead of a person one.
  const std::error_code headers = headers_.flush();
  const std::error_code persons = persons_.flush();
  return read_error_ ? read_error_ : headers ? headers : persons;
}
