#include "link/link_databases.h"

#include <memory>

#include "export/census_pages.h"
#include "link/workers.h"

namespace {
// Adds `more`, read on its own, after the entries of `into`. Its texts
// are added to the pool in the order it first met them, which is the
// order reading it after the others would have added them in: the pool's
// numbers come out the same.
void append_people(LinkPeople& into, const LinkPeople& more) {
  std::vector<NamePool::Id> id(more.names.size());
  for (NamePool::Id k = 0; k < id.size(); ++k) id[k] = into.names.intern(more.text(k));
  const auto pages = static_cast<std::uint32_t>(into.pages.size());
  for (LinkPage page : more.pages) {
    for (NamePool::Id* field : {&page.state, &page.county, &page.district, &page.page})
      *field = id[*field];
    into.pages.push_back(page);
  }
  into.people.reserve(into.people.size() + more.people.size());
  for (LinkPerson p : more.people) {
    p.page += pages;
    p.household += into.households;
    for (NamePool::Id* field :
         {&p.surname, &p.given_names, &p.plain_surname, &p.given, &p.nysiis, &p.soundex,
          &p.birthplace, &p.race, &p.relationship, &p.age_text, &p.birthplace_text})
      *field = id[*field];
    into.people.push_back(p);
  }
  into.households += more.households;
}
}  // namespace

std::optional<UnopenedDatabase> read_link_databases(const std::vector<std::string>& directories,
                                                    LinkPeople& out) {
  std::vector<std::unique_ptr<ExportDatabase>> databases;
  for (std::size_t d = 0; d < directories.size(); ++d) {
    databases.push_back(std::make_unique<ExportDatabase>());
    std::error_code error;
    if (!open_export_database(directories[d], *databases.back(), error))
      return UnopenedDatabase{d, error};
  }
  // The first is read into `out` itself; each other into one of its own,
  // added after.
  std::vector<LinkPeople> read(databases.size());
  for_each_run(
      databases.size(), 1,
      [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t d = first; d < last; ++d) {
          read_link_people(*databases[d], static_cast<std::uint32_t>(d), d == 0 ? out : read[d]);
          databases[d].reset();
        }
      },
      [](std::size_t d) { return d; });
  for (std::size_t d = 1; d < read.size(); ++d) {
    append_people(out, read[d]);
    read[d] = LinkPeople();
  }
  return std::nullopt;
}
