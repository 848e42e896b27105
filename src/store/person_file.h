#pragma once

#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include "store/header_record.h"
#include "store/person_record.h"
#include "store/record_file.h"

// Reads person record n: nothing when the file holds no record n (n is 0
// or past the last record) or it cannot be read. A slot that names such a
// record is damaged, not empty: it is neither shown as another record nor
// written through.
std::optional<PersonRecord> read_person(const RecordFile& person_file, std::uint32_t n);

// The entries a header's slots name, slot 0 on, up to the first empty slot:
// each as read_person reads it, a run of consecutive record numbers with
// one read.
std::vector<std::optional<PersonRecord>> read_page_entries(const RecordFile& person_file,
                                                           const HeaderRecord& header);

// The records of the entries read_page_entries reads, each as its bytes
// (kPersonRecordSize of them), or nullptr where it reads nothing. While the
// file is in a reading view the bytes are the view's own, not copied;
// otherwise they are read into `buffer`. Valid until `buffer` is used
// again, and no longer than the view.
void page_entry_records(const RecordFile& person_file, const HeaderRecord& header,
                        std::vector<const std::uint8_t*>& records,
                        std::vector<std::uint8_t>& buffer);

// Writes `person` as record n, where n runs from 1 to the count + 1 (which
// appends). Answers no error when written; std::errc::invalid_argument when
// n is outside that range and nothing was written; else why the write
// failed (a failed append leaves the file as it was). Whoever appends
// raises the person count.
[[nodiscard]] std::error_code write_person(RecordFile& person_file, std::uint32_t n,
                                           const PersonRecord& person);
