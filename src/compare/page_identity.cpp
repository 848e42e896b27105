#include "compare/page_identity.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "compare/compared_text.h"
#include "compare/entry_fields.h"
#include "export/common_columns.h"
#include "export/year_columns.h"

namespace {
using enum HeaderField;

// The fields that place a page; the date, the enumerator, the street, the
// neighbours and the notes describe it but do not say which page it is.
constexpr std::array kIdentifyingFields = {
    state,
    county,
    district,
    post_office_or_city,
    ward,
    institution,
    sheet_no,
    supervisor_district,
    enumeration_district,
    written_page_no,
    printed_page_no,
    dwelling_no,
    family_no,
};
static_assert(kIdentifyingFields.size() == kIdentifyingFieldCount);

std::uint64_t mixed(std::uint64_t seed, std::uint64_t value) {
  return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

std::uint64_t text_key(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}

std::string_view citation_page(const CensusPage& page) {
  for (HeaderField field : {sheet_no, written_page_no, printed_page_no}) {
    const std::string_view text = page_field(page, field);
    if (!text.empty()) return text;
  }
  return {};
}

// Whether at least half of the larger page's people are on the other.
bool names_agree(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  std::size_t common = 0;
  for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
    if (*i < *j) {
      ++i;
    } else if (*j < *i) {
      ++j;
    } else {
      ++common, ++i, ++j;
    }
  }
  return 2 * common >= std::max(a.size(), b.size());
}
}  // namespace

void identify(const CensusPage& page, PageIdentity& id) {
  id.ref = {page.header_no, &page.year};
  id.citation = {page.year.year, std::string(page_field(page, state)),
                 std::string(page_field(page, county)), std::string(page_field(page, district)),
                 std::string(citation_page(page))};
  id.key = static_cast<std::uint64_t>(page.year.year);
  for (std::size_t i = 0; i < kIdentifyingFields.size(); ++i) {
    const std::string_view text =
        page_field(page, kIdentifyingFields[i]).substr(0, kWidestIdentifyingField);
    char* end = fold_case(text, id.field_bytes.data() + id.field_starts[i]);
    id.field_starts[i + 1] = static_cast<std::uint16_t>(end - id.field_bytes.data());
    id.key = mixed(id.key, text_key(id.field(i)));
  }
  const ResolvedSurnames surnames(page.entries);
  id.names.reserve(page.entries.size());
  for (std::size_t i = 0; i < page.entries.size(); ++i) {
    id.names.push_back(name_key(surnames[i], *page.entries[i].bytes));
  }
  id.entries = page.entries.size();
  std::sort(id.names.begin(), id.names.end());
  for (std::uint64_t name : id.names) id.names_key = mixed(id.names_key, name);
}

void identify_pages(const ExportDatabase& db, std::span<const CensusPageRef> refs,
                    std::span<PageIdentity> ids, CensusPass& pass) {
  std::size_t next = 0;
  visit_census_pages(
      db, refs,
      [&](const CensusPage& page) {
        identify(page, ids[next++]);
        return true;
      },
      pass);
}

double page_score(const PageIdentity& a, const PageIdentity& b) {
  if (a.ref.year != b.ref.year) return 0;
  std::size_t apart = names_agree(a.names, b.names) ? 0 : 1;
  for (std::size_t i = 0; i < kIdentifyingFieldCount && apart <= 1; ++i) {
    if (a.field(i) != b.field(i)) ++apart;
  }
  // Neighbouring pages are a page number and their people apart, so two
  // fields apart are not twins; and one twin must outweigh two near pages,
  // so that a skipped page is skipped rather than every page after it
  // paired with its neighbour.
  constexpr std::array<double, 2> kScores = {1.0, kNearPages};
  return apart < kScores.size() ? kScores[apart] : 0;
}

std::vector<std::uint64_t> near_keys(const PageIdentity& page) {
  std::vector<std::uint64_t> parts;
  for (std::size_t i = 0; i < kIdentifyingFieldCount; ++i) parts.push_back(text_key(page.field(i)));
  parts.push_back(page.names_key);
  std::vector<std::uint64_t> keys;
  for (std::size_t left_out = 0; left_out < parts.size(); ++left_out) {
    std::uint64_t key = mixed(static_cast<std::uint64_t>(page.ref.year->year), left_out);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i != left_out) key = mixed(key, parts[i]);
    }
    keys.push_back(key);
  }
  return keys;
}
