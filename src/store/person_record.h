#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "store/person_layout.h"

// One household (1790 to 1840) or one person (1850 to 1920). Text fields are
// their width + 1 bytes and read as NUL-terminated text.
struct PersonRecord {
  std::uint16_t header_no;  // record number of the header that names it
  char surname[kPersonSurname.size];
  char soundex[kPersonSoundex.size];  // of `surname`: a letter, three digits
  char other_names[kPersonOtherNames.size];
  // Bytes 48 to 169 of the record, laid out by the census year of the
  // header: details[i] is record byte kPersonDetails.offset + i.
  std::array<char, kPersonDetails.size> details;
};

using PersonBytes = std::array<std::uint8_t, kPersonRecordSize>;

// The record as it lies in the person file. The reserved bytes are zero.
PersonBytes encode_person(const PersonRecord& person);
PersonRecord decode_person(std::span<const std::uint8_t, kPersonRecordSize> bytes);
