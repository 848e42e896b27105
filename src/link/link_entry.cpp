/*
 * Converts between two forms of an entry: LinkEntry, which owns its texts, and LinkPerson, which
 * holds ids into a shared pool of names and the index of its page. `link_entry` spells one person
 * out, and `link_people` interns a list of entries back into the compact form. `read_link_entries`
 * reads a database as people first and then spells out each in turn.
 */
#include "link/link_entry.h"

#include <algorithm>

LinkEntry link_entry(const LinkPeople& people, const LinkPerson& person) {
  const LinkPage& page = people.pages[person.page];
  const auto text = [&](NamePool::Id id) { return std::string(people.text(id)); };
  // `soundex` starts as five zero bytes and at most four are copied in below, so it stays
  // zero-terminated, as `link_people` needs when it interns it as a string.
  LinkEntry e;
  e.year = page.year;
  e.database = page.database;
  e.header_no = page.header_no;
  e.slot = person.slot;
  e.state = text(page.state);
  e.county = text(page.county);
  e.district = text(page.district);
  e.page = text(page.page);
  e.surname = text(person.surname);
  e.given_names = text(person.given_names);
  e.plain_surname = text(person.plain_surname);
  e.given = text(person.given);
  e.nysiis = text(person.nysiis);
  // The empty text is a view of no letters and no address, which memcpy
  // may not be given even to copy nothing.
  people.text(person.soundex).copy(e.soundex, sizeof e.soundex - 1);
  e.sex = person.sex;
  e.race = text(person.race);
  e.birth_year = person.birth_year;
  e.birth_year_known = person.birth_year_known;
  e.birthplace = text(person.birthplace);
  e.relationship = text(person.relationship);
  e.age_text = text(person.age_text);
  e.birthplace_text = text(person.birthplace_text);
  e.household = person.household;
  return e;
}

void read_link_entries(const ExportDatabase& db, std::size_t database, std::size_t& households,
                       std::vector<LinkEntry>& out) {
  LinkPeople people;
  // The count goes in before the reading and comes back raised after it, so successive calls
  // number households on. `people` starts with nobody in it, so the first entry read opens a new
  // household and never joins the last one of an earlier call.
  people.households = static_cast<std::uint32_t>(households);
  read_link_people(db, static_cast<std::uint32_t>(database), people);
  for (const LinkPerson& p : people.people) out.push_back(link_entry(people, p));
  households = people.households;
}

LinkPeople link_people(const std::vector<LinkEntry>& entries) {
  LinkPeople people;
  for (const LinkEntry& e : entries) {
    // Only the last page is compared, so the entries of a page should stand together: a page that
    // comes back after another gets a second record. The place texts are those of the first entry
    // in each stretch.
    const bool new_page = people.pages.empty() || people.pages.back().year != e.year ||
                          people.pages.back().database != e.database ||
                          people.pages.back().header_no != e.header_no;
    if (new_page) {
      people.pages.push_back({e.year, static_cast<std::uint32_t>(e.database), e.header_no,
                              people.names.intern(e.state), people.names.intern(e.county),
                              people.names.intern(e.district), people.names.intern(e.page)});
    }
    LinkPerson p;
    // The last page is this entry's own, whether just added or shared with the entry before.
    p.page = static_cast<std::uint32_t>(people.pages.size() - 1);
    p.household = static_cast<std::uint32_t>(e.household);
    p.birth_year = e.birth_year;
    p.birth_year_known = e.birth_year_known;
    p.surname = people.names.intern(e.surname);
    p.given_names = people.names.intern(e.given_names);
    p.plain_surname = people.names.intern(e.plain_surname);
    p.given = people.names.intern(e.given);
    p.nysiis = people.names.intern(e.nysiis);
    p.soundex = people.names.intern(e.soundex);
    p.birthplace = people.names.intern(e.birthplace);
    p.race = people.names.intern(e.race);
    p.relationship = people.names.intern(e.relationship);
    p.age_text = people.names.intern(e.age_text);
    p.birthplace_text = people.names.intern(e.birthplace_text);
    p.slot = static_cast<std::uint8_t>(e.slot);
    p.sex = e.sex;
    people.people.push_back(p);
    // The highest number met, not a count: households 4, 4 and 7 leave 7, so people read into this
    // afterwards are numbered beyond those here.
    people.households = std::max(people.households, p.household);
  }
  return people;
}
