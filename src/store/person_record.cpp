#include "store/person_record.h"

#include <cstring>
#include <iterator>

#include "store/little_endian.h"

namespace {

// Calls visit(field, place) for every byte field with its place in the
// record, so that encoding and decoding share one list of fields.
template <typename Person, typename Visit>
void for_each_byte_field(Person& p, Visit visit) {
  visit(p.surname, kPersonSurname);
  visit(p.soundex, kPersonSoundex);
  visit(p.other_names, kPersonOtherNames);
  visit(p.details, kPersonDetails);
}

}  // namespace

PersonBytes encode_person(const PersonRecord& person) {
  PersonBytes bytes{};
  put_u16(bytes.data() + kPersonHeaderNo.offset, person.header_no);
  for_each_byte_field(person, [&](const auto& field, FieldPlace place) {
    std::memcpy(bytes.data() + place.offset, std::data(field), place.size);
  });
  return bytes;
}

PersonRecord decode_person(std::span<const std::uint8_t, kPersonRecordSize> bytes) {
  PersonRecord person{};
  person.header_no = get_u16(bytes.data() + kPersonHeaderNo.offset);
  for_each_byte_field(person, [&](auto& field, FieldPlace place) {
    std::memcpy(std::data(field), bytes.data() + place.offset, place.size);
  });
  return person;
}
