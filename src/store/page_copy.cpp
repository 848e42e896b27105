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

std::uint8_t* PageCopy::Appender::extend(std::size_t size) {
  // A failed write is kept in error_, which finish() answers.
  if (used_ + size > kWriteBlock) (void)flush();
  if (!pending_) pending_ = std::make_unique_for_overwrite<std::uint8_t[]>(kWriteBlock);
  used_ += size;
  return pending_.get() + used_ - size;
}

std::error_code PageCopy::Appender::flush() {
  if (used_ > 0) {
    const std::error_code error = fs_.write(file_, offset_, std::span(pending_.get(), used_));
    if (!error_) error_ = error;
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
  HeaderRecord header = decode_header(bytes);
  const std::size_t count =
      copy_entries(source_persons, header.person_slots.data(), entry_count(header));
  // Slots after the entries name records of the source that were not
  // copied: left in place they would name another page's records here.
  std::fill(header.person_slots.begin() + static_cast<std::ptrdiff_t>(count),
            header.person_slots.end(), 0u);
  bytes = encode_header(header);
  headers_.append(bytes.data(), bytes.size());
  ++headers_appended_;
}

void PageCopy::append_page(HeaderRecord header, std::span<const PersonBytes> entries) {
  const auto header_no = static_cast<std::uint16_t>(headers_appended_ + 1);
  header.person_slots.fill(0);
  for (std::size_t slot = 0; slot < entries.size() && slot < kPersonSlotCount; ++slot) {
    std::uint8_t* person = persons_.extend(kPersonRecordSize);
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
std::size_t PageCopy::copy_entries(const RecordFile& source_persons, std::uint32_t* slots,
                                   std::size_t count) {
  const auto header_no = static_cast<std::uint16_t>(headers_appended_ + 1);
  const std::uint64_t person_count = count_records(source_persons, kPersonRecordSize);
  std::size_t copied = 0;
  for (std::size_t slot = 0; slot < count;) {
    const std::size_t run =
        stored_run([slots](std::size_t i) { return slots[i]; }, slot, count, person_count);
    if (run == 0) {
      ++slot;
      continue;
    }
    const std::span run_bytes(persons_.extend(run * kPersonRecordSize), run * kPersonRecordSize);
    note(source_persons.read_at((slots[slot] - 1) * std::uint64_t{kPersonRecordSize}, run_bytes));
    for (std::size_t k = 0; k < run; ++k, ++slot) {
      std::uint8_t* person = run_bytes.data() + k * kPersonRecordSize;
      std::fill_n(person + kPersonReserved.offset, kPersonReserved.size, std::uint8_t{0});
      put_u16(person + kPersonHeaderNo.offset, header_no);
      slots[copied++] = ++persons_appended_;
    }
  }
  return copied;
}

void PageCopy::note(std::error_code error) {
  if (!read_error_) read_error_ = error;
}

std::error_code PageCopy::finish() {
  const std::error_code headers = headers_.flush();
  const std::error_code persons = persons_.flush();
  return read_error_ ? read_error_ : headers ? headers : persons;
}
