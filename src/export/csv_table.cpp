#include "export/csv_table.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "export/common_columns.h"
#include "export/export_text.h"

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPersonColumn = "person_id";

// What a byte asks of a field: quotes around it, or a change to UTF-8.
constexpr unsigned char kQuote = 1, kHigh = 2;
constexpr std::array<unsigned char, 256> kByteClass = [] {
  std::array<unsigned char, 256> c{};
  for (int b = 0x80; b < 256; ++b) c[static_cast<std::size_t>(b)] = kHigh;
  for (unsigned char b : {',', '"', '\r', '\n'}) c[b] = kQuote;
  c[0] = kHigh;
  return c;
}();

// The most a field of `size` bytes can take: each byte three bytes of
// UTF-8 (a quote two), the quotes around it and the comma after it.
constexpr std::size_t most_field_bytes(std::size_t size) {
  return 3 * size + 3;
}

char* write_quoted(char* out, std::string_view text) {
  *out++ = '"';
  for (std::size_t from = 0;;) {
    const auto quote = text.find('"', from);
    out = write_export_text(out, text.substr(from, quote - from));
    if (quote == std::string_view::npos) break;
    *out++ = '"';
    *out++ = '"';
    from = quote + 1;
  }
  *out++ = '"';
  return out;
}

// Writes `text` as one field and answers the end; `out` has room for
// most_field_bytes(text.size()).
char* write_field(char* out, std::string_view text) {
  unsigned char needs = 0;
  for (char c : text) needs |= kByteClass[static_cast<unsigned char>(c)];
  if (needs == 0) return std::copy(text.begin(), text.end(), out);
  return needs & kQuote ? write_quoted(out, text) : write_export_text(out, text);
}

char* write_text(char* out, std::string_view text) {
  return std::copy(text.begin(), text.end(), out);
}

// The most bytes one row can take.
std::size_t most_row_bytes(const std::vector<CsvRows::Cell>& cells) {
  std::size_t bytes = kLineEnd.size() + most_field_bytes(11);  // the person
  for (const CsvRows::Cell& c : cells) {
    bytes += c.kind == CsvRows::Cell::Kind::page
                 ? (c.end - c.first) * most_field_bytes(66)
                 : most_field_bytes(std::max<std::size_t>(c.place.size, 11));
  }
  return bytes;
}

// A text field of the record as one CSV field: its bytes up to the first NUL
// without the padding on either side. Copies while it looks, padding after
// the text and all, so that the usual field, plain and short and padded
// with spaces, costs one pass; the padding copied lies past the field's end.
char* write_record_text(char* out, const std::uint8_t* record, FieldPlace place) {
  const char* first = reinterpret_cast<const char*>(record) + place.offset;
  std::size_t begin = 0;
  while (begin < place.size && first[begin] == ' ') ++begin;
  unsigned char needs = 0;
  std::size_t end = begin;
  for (std::size_t i = begin; i < place.size && first[i] != '\0'; ++i) {
    const char c = first[i];
    needs |= kByteClass[static_cast<unsigned char>(c)];
    out[i - begin] = c;
    if (c != ' ') end = i + 1;
  }
  const std::string_view text(first + begin, end - begin);
  return needs == 0 ? out + text.size() : write_field(out, text);
}

char* write_number(char* out, std::uint32_t n) {
  NumberDigits digits;
  return write_text(out, number_text(n, digits));
}

CsvRows::Cell cell_of(const ExportColumn& c) {
  return {
      c.kind == ExportColumn::Kind::count ? CsvRows::Cell::Kind::count : CsvRows::Cell::Kind::text,
      0, 0, c.place};
}

// Whether both cells show the same text field of the entry.
bool shows_same_text(const CsvRows::Cell& a, const CsvRows::Cell& b) {
  using Kind = CsvRows::Cell::Kind;
  return a.kind == Kind::text && b.kind == Kind::text && a.place.offset == b.place.offset &&
         a.place.size == b.place.size;
}

CsvRows::Cell cell_of(const CommonColumn& c, std::size_t index) {
  using Kind = CsvRows::Cell::Kind;
  switch (c.source) {
    case CommonColumn::Source::entry_no:
      return {Kind::entry_no, 0, 0, {}};
    case CommonColumn::Source::slot:
      return {Kind::slot, 0, 0, {}};
    case CommonColumn::Source::person:
      return {Kind::text, 0, 0, c.place};
    default:
      return {Kind::page, index, index + 1, {}};
  }
}
}  // namespace

void append_csv_header(std::string& out, const YearColumns& columns, bool bom,
                       bool named_databases) {
  if (bom) out += kByteOrderMark;
  if (named_databases) out += "database,";
  for (const CommonColumn& c : common_columns()) {
    out += c.name;
    out += ',';
  }
  for (const ExportColumn& c : columns.columns) {
    out += c.name;
    out += ',';
  }
  out += kPersonColumn;
  out += kLineEnd;
}

char* CsvRows::reserve(std::size_t bytes) {
  if (size_ + bytes > capacity_) {
    const std::size_t capacity = std::max(2 * capacity_, size_ + bytes);
    auto block = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(block.get(), block_.get(), size_);
    block_ = std::move(block);
    capacity_ = capacity;
  }
  return block_.get() + size_;
}

const std::vector<CsvRows::Cell>& CsvRows::cells(const YearColumns& columns) {
  for (const auto& [year, cells] : cells_) {
    if (year == &columns) return cells;
  }
  std::vector<Cell> cells;
  const auto common = common_columns();
  for (std::size_t i = 0; i < common.size(); ++i) {
    const Cell cell = cell_of(common[i], i);
    if (cell.kind == Cell::Kind::page && !cells.empty() && cells.back().kind == Cell::Kind::page) {
      cells.back().end = cell.end;
    } else {
      cells.push_back(cell);
    }
  }
  for (const ExportColumn& c : columns.columns) cells.push_back(cell_of(c));
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const auto earlier = std::find_if(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(c),
                                      [&](const Cell& e) { return shows_same_text(e, cells[c]); });
    if (earlier != cells.begin() + static_cast<std::ptrdiff_t>(c)) {
      cells[c] = {Cell::Kind::repeat, static_cast<std::size_t>(earlier - cells.begin()), 0,
                  cells[c].place};
    }
  }
  return cells_.emplace_back(&columns, std::move(cells)).second;
}

void CsvRows::add_page(const CensusPage& page, const ExportPersons& persons) {
  if (page.entries.empty()) return;
  const std::vector<Cell>& row = cells(page.columns);
  const auto common = common_columns();
  const std::string_view database = page.database_name;
  char* out =
      reserve(page.entries.size() * (most_row_bytes(row) + most_field_bytes(database.size())));
  // The page's own values, formatted once; the entries' rows copy them.
  std::array<char, 4096> page_text;
  std::array<std::string_view, 32> page_runs;
  char* at = page_text.data();
  NumberDigits digits;
  for (std::size_t c = 0; c < row.size(); ++c) {
    if (row[c].kind != Cell::Kind::page) continue;
    char* start = at;
    for (std::size_t i = row[c].first; i < row[c].end; ++i) {
      at = write_field(at, common_value(page, page.entries[0], common[i], digits));
      *at++ = ',';
    }
    page_runs[c] = {start, static_cast<std::size_t>(at - 1 - start)};
  }
  starts_.resize(row.size());
  for (const CensusEntry& entry : page.entries) {
    const std::uint8_t* record = entry.bytes->data();
    if (!database.empty()) {
      out = write_field(out, database);
      *out++ = ',';
    }
    for (std::size_t c = 0; c < row.size(); ++c) {
      const Cell& cell = row[c];
      starts_[c] = out;
      switch (cell.kind) {
        case Cell::Kind::page:
          out = write_text(out, page_runs[c]);
          break;
        case Cell::Kind::entry_no:
          out = write_number(out, entry.record);
          break;
        case Cell::Kind::slot:
          out = write_number(out, static_cast<std::uint32_t>(entry.slot));
          break;
        case Cell::Kind::text:
          out = write_record_text(out, record, cell.place);
          break;
        case Cell::Kind::count:
          out = write_text(out, count_value(record[cell.place.offset], digits));
          break;
        case Cell::Kind::repeat:
          // The earlier cell's text ends at the comma before the next.
          out = std::copy(starts_[cell.first], starts_[cell.first + 1] - 1, out);
          break;
      }
      *out++ = ',';
    }
    out = write_text(write_number(out, persons.person(page, entry)), kLineEnd);
  }
  size_ = static_cast<std::size_t>(out - block_.get());
}
