/*
 * Turns a page's header fields into the parts of a GEDCOM place and its address. One table of
 * levels drives both the declared form and the place written for a page, so a level added or moved
 * there changes both alike. The address takes its own fields and shares only the conversion to
 * GEDCOM text.
 */
#include "export/gedcom_place.h"

#include "export/common_columns.h"
#include "export/gedcom_text.h"
#include "export/gedcom_values.h"

namespace {

std::string text_of(const CensusPage& page, HeaderField field) {
  return gedcom_text(page_field(page, field));
}

// A ward is typed as its number; alone, "23" would name no place.
std::string ward_part(const CensusPage& page) {
  const std::string typed = text_of(page, HeaderField::ward);
  return typed.empty() ? typed : "Ward " + typed;
}

std::string district_part(const CensusPage& page) {
  return text_of(page, HeaderField::district);
}

std::string city_part(const CensusPage& page) {
  return text_of(page, HeaderField::post_office_or_city);
}

std::string county_part(const CensusPage& page) {
  return text_of(page, HeaderField::county);
}

std::string state_part(const CensusPage& page) {
  const std::string code = text_of(page, HeaderField::state);
  return code.empty() ? code : state_name(code);
}

std::string country_part(const CensusPage&) {
  return "USA";
}

struct PlaceLevel {
  const char* form_name;
  std::string (*part)(const CensusPage&);
};

constexpr PlaceLevel kLevels[] = {
    {"Subdivision", ward_part}, {"Locality", district_part}, {"City", city_part},
    {"County", county_part},    {"State", state_part},       {"Country", country_part},
};
}  // namespace

std::string gedcom_place_form() {
  std::string form;
  for (const PlaceLevel& level : kLevels) {
    if (!form.empty()) form += ", ";
    form += level.form_name;
  }
  return form;
}

std::string gedcom_place(const CensusPage& page) {
  std::string place;
  for (const PlaceLevel& level : kLevels) {
    std::string part = level.part(page);
    std::erase(part, ',');
    // Goes by the level's position, not by whether the text is still empty: without a ward the
    // place must begin with ", ", or the parts after it would each move up a level.
    if (&level != kLevels) place += ", ";
    place += part;
  }
  return place;
}

std::vector<std::string> gedcom_address(const CensusPage& page) {
  std::vector<std::string> lines;
  if (std::string institution = text_of(page, HeaderField::institution); !institution.empty()) {
    lines.push_back(std::move(institution));
  }
  const std::string house = text_of(page, HeaderField::house_no),
                    street = text_of(page, HeaderField::street);
  if (!house.empty() || !street.empty()) {
    // When one of the two is empty the sum is just the other, with no stray space: "12" and "Main
    // St" give "12 Main St", "12" alone gives "12".
    lines.push_back(house.empty() || street.empty() ? house + street : house + " " + street);
  }
  return lines;
}
