#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Builds records byte by byte at the offsets of the file layout, written out
// independently of the program's own encoder so that a test catches a fault
// in either.
struct RawHeader {
  std::string bytes = std::string(495, '\0');

  // Writes `text` at `offset`, padded with spaces to `width`, then a NUL:
  // the way a field edited through a form is stored.
  RawHeader& field(int offset, int width, std::string_view text);
  RawHeader& slot(int index, std::uint32_t person_record);
};

// Common offsets and widths of the header fields the tests fill.
namespace header_field {
inline constexpr int kYear = 2, kDistrict = 13, kCounty = 34, kState = 55, kDate = 106,
                     kFamilyNo = 189, kPrintedPageNo = 195, kNeighbors0 = 201, kNeighbors1 = 267,
                     kNotes = 333;
}

// A page of `year` with the fields a search looks at filled as a form
// fills them.
RawHeader located_page(const char* year, const char* state, const char* county, const char* page_no,
                       const char* district);

// A 1790 page of district `district` naming the person records `slots`.
std::string page_1790(const std::string& district, std::initializer_list<std::uint32_t> slots);

std::string person_bytes(std::uint16_t header_no, std::string_view surname,
                         std::string_view other_names);

// A person record as the entry forms leave one: surname and other names
// padded to their widths, the surname's Soundex code beside it. The code
// is given rather than computed, so that a test states which names share
// one.
std::string entry_bytes(std::uint16_t header_no, std::string_view surname, std::string_view code,
                        std::string_view other_names);

// A database file of the given records, one after another.
std::string concat(const std::vector<std::string>& records);
