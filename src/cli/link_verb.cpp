#include "cli/link_verb.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "cli/links_file.h"
#include "exit/exit_status.h"
#include "export/export_output.h"
#include "link/kept_links.h"
#include "link/link_databases.h"
#include "link/linker.h"
#include "link/page_copies.h"
#include "text/cp437.h"

namespace {
constexpr std::string_view kHeading =
    "year_a\tdatabase_a\theader_no_a\tstate_a\tcounty_a\tdistrict_a\tpage_a\tslot_a\tsurname_a\t"
    "given_names_a\tyear_b\tdatabase_b\theader_no_b\tstate_b\tcounty_b\tdistrict_b\tpage_b\t"
    "slot_b\tsurname_b\tgiven_names_b\tscore\treasons\n";

// An entry by its census citation and names, never by record numbers.
std::string citation(const LinkPeople& people, std::size_t entry,
                     const std::vector<std::string>& databases) {
  const LinkPerson& person = people.people[entry];
  const LinkPage& page = people.pages[person.page];
  std::string text = std::to_string(page.year) + '\t' + databases[page.database] + '\t' +
                     std::to_string(page.header_no);
  for (NamePool::Id field : {page.state, page.county, page.district, page.page}) {
    text += '\t' + cp437_to_utf8(people.text(field));
  }
  text += '\t' + std::to_string(person.slot) + '\t' + cp437_to_utf8(people.text(person.surname)) +
          '\t' + cp437_to_utf8(people.text(person.given_names));
  return text;
}

std::string proposal_line(const LinkProposal& p, const LinkPeople& people,
                          const std::vector<std::string>& databases) {
  char score[16];
  std::snprintf(score, sizeof score, "%.3f", p.score);
  return citation(people, p.earlier, databases) + '\t' + citation(people, p.later, databases) +
         '\t' + score + '\t' + p.reasons + '\n';
}
}  // namespace

int run_link(const CommandLine& line, VerbContext& context) {
  // Each database is closed once read: the people hold all the proposals
  // name, and the largest databases need not stay in memory beside them.
  LinkPeople people;
  if (const std::optional<UnopenedDatabase> unopened = read_link_databases(line.operands, people)) {
    context.err << "rolvane link: " << line.operands[unopened->database]
                << ": cannot open the database: " << unopened->error.message() << '\n';
    return kExitNoInput;
  }
  drop_copied_pages(people);
  const std::optional<KeptLinks> links =
      judged_links(links_file_of(line, line.operands.front()), "rolvane link: ", context.err);
  if (!links) return kExitNoInput;
  const std::vector<LinkProposal> proposals = propose_links(people);
  // A pair the user accepted or rejected is never proposed again. The
  // entries are written out whole, each with its own texts, only where
  // there are verdicts to find them by.
  std::vector<LinkEntry> entries;
  if (!links->links().empty()) {
    for (const LinkPerson& person : people.people) entries.push_back(link_entry(people, person));
  }
  const std::map<EntryPair, LinkVerdict> judged =
      verdicts_on_entries(*links, CitationIndex(entries));
  const std::string file = line.value("o").value_or("-");
  std::error_code error;
  std::optional<ExportOutput> output;
  if (file == "-") {
    output.emplace(context.out);
  } else {
    output.emplace(file, error);
  }
  if (error) {
    context.err << "rolvane link: " << file << ": " << error.message() << '\n';
    return kExitCannotCreate;
  }
  output->write(kHeading);
  for (const LinkProposal& p : proposals) {
    if (!judged.contains(std::minmax(p.earlier, p.later)))
      output->write(proposal_line(p, people, line.operands));
  }
  error = output->finish();
  if (error) {
    context.err << "rolvane link: writing " << (file == "-" ? "standard output" : file)
                << " failed: " << error.message() << '\n';
    return kExitIoError;
  }
  return 0;
}
