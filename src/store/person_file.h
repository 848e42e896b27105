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

// Writes `person` as record n, where n runs from 1 to the count + 1 (which
// appends). Answers no error when written; std::errc::invalid_argument when
// n is outside that range and nothing was written; else why the write
// failed (a failed append leaves the file as it was). Whoever appends
// raises the person count.
[[nodiscard]] std::error_code write_person(RecordFile& person_file, std::uint32_t n,
                                           const PersonRecord& person);
