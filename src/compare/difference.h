#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where a difference lies, as a reader finds the page on the census film:
// the page's year, state, county, district and page (its sheet, else its
// written page number, else its printed one), as transcribed in A (in B
// for a page only B has).
struct PageCitation {
  int year = 0;
  std::string state, county, district, page;
};

// One difference between two transcriptions. Texts are code page 437, as
// the records hold them, padding trimmed.
struct Difference {
  enum class Kind {
    field,           // a header field (no slots) or an entry's field differs
    page_only_in_a,  // a page one transcriber has and the other has not
    page_only_in_b,
    entry_only_in_a,  // a person of a paired page that only one has
    entry_only_in_b,
    entry_moved,  // the same person at another place among the page's entries
  };
  Kind kind;
  const PageCitation& citation;
  std::size_t slot_a = 0;  // 1-based; 0 for the header or a side without it
  std::size_t slot_b = 0;
  // As the CSV export names it ("county", "surname", "e_age"); empty for a
  // page or an entry alone.
  std::string_view field;
  // The values; for a page alone its number of entries, for an entry alone
  // its names.
  std::string_view value_a;
  std::string_view value_b;
};

// How many of one field's comparisons agreed.
struct FieldAgreement {
  std::string field;
  std::uint64_t compared = 0;
  std::uint64_t agreed = 0;
};

struct CompareSummary {
  std::uint64_t pages_paired = 0, pages_only_in_a = 0, pages_only_in_b = 0;
  std::uint64_t entries_paired = 0, entries_only_in_a = 0, entries_only_in_b = 0;
  std::uint64_t entries_moved = 0;
  std::uint64_t fields_compared = 0, fields_agreed = 0;
  // Pages whose year names no census, which cannot be compared.
  std::uint32_t pages_without_year_a = 0, pages_without_year_b = 0;
  // By field name, the same name of several years counted together; a
  // field no paired page has is counted 0 times.
  std::vector<FieldAgreement> fields;
  std::uint64_t differences = 0;
};
