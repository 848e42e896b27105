#include "store/header_field.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A row of a document's table of the header record's fields.
struct DocumentedField {
  std::size_t offset;
  std::size_t size;
  std::string name;

  bool operator==(const DocumentedField&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DocumentedField& f) {
  return out << f.name << " at " << f.offset << ", " << f.size << " bytes";
}

// The rows of the format document's header table that name a field of
// the list: not the reserved bytes, the year or the person slots.
std::vector<DocumentedField> documented_header_fields() {
  std::ifstream in(ROLVANE_FORMAT_DOCUMENT);
  std::stringstream text;
  text << in.rdbuf();
  const std::string document = text.str();
  const auto begin = document.find("## Header file");
  const std::string part = document.substr(begin, document.find("\n## ", begin + 1) - begin);
  const std::regex row(R"(\n\| (\d+) \| (\d+) \| (\w+) \|)");
  std::vector<DocumentedField> rows;
  for (std::sregex_iterator i(part.begin(), part.end(), row), end; i != end; ++i) {
    const std::string name = (*i)[3];
    if (name == "year" || name == "person_slots") continue;
    rows.push_back({std::stoul((*i)[1]), std::stoul((*i)[2]), name});
  }
  return rows;
}

TEST(HeaderFieldTest, TheFormatDocumentListsEveryFieldByNameAtItsPlace) {
  std::vector<DocumentedField> expected;
  for (const NamedHeaderField& named : kNamedHeaderFields) {
    const FieldPlace place = header_field_place(named.field);
    expected.push_back({place.offset, place.size, std::string(named.name)});
  }
  EXPECT_EQ(documented_header_fields(), expected);
}

// The place a field is read and written at is the slot its name gives.
TEST(HeaderFieldTest, EachFieldsPlaceIsItsSlot) {
  HeaderRecord header{};
  for (const NamedHeaderField& named : kNamedHeaderFields) {
    const std::span<char> slot = header_field(header, named.field);
    slot.front() = 'x';
    const HeaderBytes bytes = encode_header(header);
    slot.front() = 0;
    const FieldPlace place = header_field_place(named.field);
    EXPECT_EQ(slot.size(), place.size) << named.name;
    EXPECT_EQ(bytes[place.offset], 'x') << named.name;
  }
}

}  // namespace
