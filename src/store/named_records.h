#pragma once

#include <cstdint>
#include <system_error>

#include "store/open_database.h"
#include "store/record_file.h"

// The highest person record number that the entries of any page (its slots
// before the first empty one; record 1 is no page) name; 0 when none does.
// Above the person count only where a page is damaged.
std::uint32_t highest_named_person(const RecordFile& header_file);

// To be called before a new entry is appended. Where a damaged page names
// records past the end of the person file, appends empty records, owned by
// no page, up to the highest of them, so that the record appended next is
// one that no slot names: a new entry never becomes part of another page.
[[nodiscard]] std::error_code pass_named_records(OpenDatabase& db);
