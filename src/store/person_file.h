#pragma once

#include <cstdint>

#include "store/person_record.h"
#include "store/record_file.h"

// Reads person record n. Numbers past the last record read the last one and
// 0 reads record 1; an empty file reads as zeros. Read errors are not
// reported; what cannot be read is zero.
PersonRecord read_person(const RecordFile& person_file, std::uint32_t n);

// Writes `person` as record n, where n runs from 1 to the count + 1 (which
// appends). Answers 0 when written, 1 when n is outside that range and
// nothing was written. Write errors are not reported. Whoever appends
// raises the person count.
int write_person(RecordFile& person_file, std::uint32_t n, const PersonRecord& person);
