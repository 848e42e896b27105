#include "export/gedcom_table.h"

#include <algorithm>

#include "export/gedcom_text.h"
#include "export/year_columns.h"
#include "store/header_layout.h"
#include "store/person_layout.h"

namespace {
constexpr std::string_view kBetween = " | ";
// The most a number takes written out.
constexpr std::size_t kNumberBytes = 10;

// The most bytes one cell can take: the bar before it, each byte three
// bytes of UTF-8.
std::size_t most_cell_bytes(FieldPlace place) {
  return kBetween.size() + std::max(3 * place.size, kNumberBytes);
}

std::size_t most_row_bytes(const YearColumns& columns) {
  std::size_t bytes =
      kNumberBytes + most_cell_bytes(kPersonSurname) + most_cell_bytes(kPersonOtherNames);
  for (const ExportColumn& c : columns.columns) bytes += most_cell_bytes(c.place);
  return bytes;
}

std::size_t most_page_bytes() {
  std::size_t row = 0;
  for (const CensusYear& year : census_years()) {
    row = std::max(row, most_row_bytes(year_columns(year)));
  }
  return kPersonSlotCount * row;
}

char* write_text(char* out, std::string_view text) {
  return std::copy(text.begin(), text.end(), out);
}

// A text field of the record as GEDCOM text: its bytes up to the first NUL
// without the spaces that pad it, read in one pass, the padding after the
// text copied and left past its end.
char* write_field(char* out, const PersonBytes& person, FieldPlace place) {
  const char* first = reinterpret_cast<const char*>(person.data()) + place.offset;
  std::size_t at = 0;
  while (at < place.size && first[at] == ' ') ++at;
  char* end = out;
  for (; at < place.size && first[at] != '\0'; ++at) {
    const char c = first[at];
    if (plain_gedcom_byte(c)) {
      *out++ = c;
      if (c != ' ') end = out;
    } else {
      out = end = write_gedcom_text(out, std::string_view(&c, 1));
    }
  }
  return end;
}

char* write_value(char* out, const PersonBytes& person, const ExportColumn& column) {
  if (column.kind == ExportColumn::Kind::text) return write_field(out, person, column.place);
  NumberDigits digits;
  return write_text(out, count_value(person[column.place.offset], digits));
}
}  // namespace

GedcomTable::GedcomTable() : text_(std::make_unique_for_overwrite<char[]>(most_page_bytes())) {}

void GedcomTable::fill(const CensusPage& page) {
  cells_ = 2 + page.columns.columns.size();
  bounds_.resize(page.entries.size() * stride());
  char* const start = text_.get();
  char* out = start;
  std::uint32_t* bound = bounds_.data();
  const auto mark = [&] { *bound++ = static_cast<std::uint32_t>(out - start); };
  for (const CensusEntry& entry : page.entries) {
    mark();
    NumberDigits digits;
    out = write_text(out, number_text(static_cast<std::uint32_t>(entry.slot), digits));
    for (const FieldPlace name : {kPersonSurname, kPersonOtherNames}) {
      out = write_text(out, kBetween);
      mark();
      out = write_field(out, *entry.bytes, name);
      mark();
    }
    for (const ExportColumn& c : page.columns.columns) {
      out = write_text(out, kBetween);
      mark();
      out = write_value(out, *entry.bytes, c);
      mark();
    }
  }
}
