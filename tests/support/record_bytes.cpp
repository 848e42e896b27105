/*
 * Lays out header and person records as raw bytes for tests. Each record starts as zero bytes at
 * its full length and the writers replace bytes in place, so later offsets stay put. Numbers go in
 * low byte first. The header's setters return the header itself, so a page is built in one chain
 * of calls.
 */
#include "support/record_bytes.h"

// Longer text is cut to `width`. The field takes width + 1 bytes: a district at 13 of width 20 has
// its NUL at 33, and the county starts at 34.
RawHeader& RawHeader::field(int offset, int width, std::string_view text) {
  std::string value(text.substr(0, static_cast<std::size_t>(width)));
  value.resize(static_cast<std::size_t>(width), ' ');
  bytes.replace(static_cast<std::size_t>(offset), value.size(), value);
  bytes[static_cast<std::size_t>(offset + width)] = '\0';
  return *this;
}

// The slots fill the header's last 96 bytes, so `index` must be 0 to 23.
RawHeader& RawHeader::slot(int index, std::uint32_t person_record) {
  for (int i = 0; i < 4; ++i) {
    bytes[static_cast<std::size_t>(399 + index * 4 + i)] =
        static_cast<char>((person_record >> (8 * i)) & 0xFF);
  }
  return *this;
}

std::string page_1790(const std::string& district, std::initializer_list<std::uint32_t> slots) {
  RawHeader header;
  header.field(header_field::kYear, 4, "1790").field(header_field::kDistrict, 20, district);
  int index = 0;
  for (std::uint32_t slot : slots) header.slot(index++, slot);
  return header.bytes;
}

std::string person_bytes(std::uint16_t header_no, std::string_view surname,
                         std::string_view other_names) {
  std::string bytes(170, '\0');
  bytes[4] = static_cast<char>(header_no & 0xFF);
  bytes[5] = static_cast<char>(header_no >> 8);
  bytes.replace(6, surname.size(), surname);
  bytes.replace(32, other_names.size(), other_names);
  return bytes;
}

namespace {
std::string padded(std::string_view text, std::size_t width) {
  std::string field(text);
  field.resize(width, ' ');
  return field + '\0';
}
}  // namespace

std::string entry_bytes(std::uint16_t header_no, std::string_view surname, std::string_view code,
                        std::string_view other_names) {
  std::string bytes = person_bytes(header_no, "", "");
  // Each count is the field's width plus its NUL; a mismatch would shift every byte after it.
  bytes.replace(6, 21, padded(surname, 20));
  bytes.replace(27, 5, padded(code, 4));
  bytes.replace(32, 16, padded(other_names, 15));
  return bytes;
}

std::string concat(const std::vector<std::string>& records) {
  std::string out;
  for (const auto& r : records) out += r;
  return out;
}

RawHeader located_page(const char* year, const char* state, const char* county, const char* page_no,
                       const char* district) {
  namespace hf = header_field;
  RawHeader h;
  h.field(hf::kYear, 4, year).field(hf::kState, 2, state).field(hf::kCounty, 20, county);
  h.field(hf::kPrintedPageNo, 5, page_no).field(hf::kDistrict, 20, district);
  return h;
}
