#include "export/csv_table.h"

#include <array>
#include <cstring>

#include "export/common_columns.h"
#include "export/export_text.h"

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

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
  if (needs == 0) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }
  return needs & kQuote ? write_quoted(out, text) : write_export_text(out, text);
}

char* write_text(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The most bytes one row can take.
std::size_t most_row_bytes(const CensusPage& page) {
  std::size_t bytes = kLineEnd.size();
  for (const CommonColumn& c : common_columns()) {
    bytes += most_field_bytes(c.source == CommonColumn::Source::header ? 66 : 21);
  }
  for (const ExportColumn& c : page.columns.columns) bytes += most_field_bytes(c.place.size);
  return bytes;
}
}  // namespace

void append_csv_field(std::string& out, std::string_view text) {
  const std::size_t size = out.size();
  out.resize(size + most_field_bytes(text.size()));
  out.resize(static_cast<std::size_t>(write_field(out.data() + size, text) - out.data()));
}

void append_csv_header(std::string& out, const YearColumns& columns, bool bom) {
  if (bom) out += kByteOrderMark;
  for (const CommonColumn& c : common_columns()) {
    out += c.name;
    out += ',';
  }
  for (const ExportColumn& c : columns.columns) {
    out += c.name;
    out += ',';
  }
  out.pop_back();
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

void CsvRows::add_page(const CensusPage& page) {
  if (page.entries.empty()) return;
  const auto common = common_columns();
  char* out = reserve(page.entries.size() * most_row_bytes(page));
  NumberDigits digits;
  // The page's own values are formatted once, into the first row, and
  // copied from there into the others.
  std::array<std::string_view, 32> page_cells;
  for (std::size_t e = 0; e < page.entries.size(); ++e) {
    const CensusEntry& entry = page.entries[e];
    for (std::size_t i = 0; i < common.size(); ++i) {
      if (!page_level(common[i])) {
        out = write_field(out, common_value(page, entry, common[i], digits));
      } else if (e == 0) {
        char* start = out;
        out = write_field(out, common_value(page, entry, common[i], digits));
        page_cells[i] = {start, static_cast<std::size_t>(out - start)};
      } else {
        out = write_text(out, page_cells[i]);
      }
      *out++ = ',';
    }
    for (const ExportColumn& c : page.columns.columns) {
      out = write_field(out, column_value(*entry.bytes, c, digits));
      *out++ = ',';
    }
    out = write_text(out - 1, kLineEnd);
  }
  size_ = static_cast<std::size_t>(out - block_.get());
}
