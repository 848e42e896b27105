#include "cli/link_verb.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <vector>

#include "cli/links_file.h"
#include "exit/exit_status.h"
#include "exit/usage_error.h"
#include "export/export_output.h"
#include "link/kept_links.h"
#include "link/link_databases.h"
#include "link/linker.h"
#include "link/page_copies.h"
#include "link/workers.h"
#include "text/cp437.h"

namespace {
constexpr std::string_view kHeading =
    "year_a\tdatabase_a\theader_no_a\tstate_a\tcounty_a\tdistrict_a\tpage_a\tslot_a\tsurname_a\t"
    "given_names_a\tyear_b\tdatabase_b\theader_no_b\tstate_b\tcounty_b\tdistrict_b\tpage_b\t"
    "slot_b\tsurname_b\tgiven_names_b\tscore\treasons\n";

void append_number(std::string& text, std::uint32_t number) {
  char digits[16];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// What the citations of a page's entries begin with, for every page: the
// entries of a page are cited by many proposals.
std::vector<std::string> page_citations(const LinkPeople& people,
                                        const std::vector<std::string>& databases) {
  std::vector<std::string> texts(people.pages.size());
  for_each_run(
      texts.size(), 4096,
      [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t k = first; k < last; ++k) {
          const LinkPage& page = people.pages[k];
          std::string& text = texts[k];
          append_number(text, static_cast<std::uint32_t>(page.year));
          text += '\t';
          text += databases[page.database];
          text += '\t';
          append_number(text, page.header_no);
          for (NamePool::Id field : {page.state, page.county, page.district, page.page}) {
            text += '\t';
            append_cp437_as_utf8(text, people.text(field));
          }
        }
      },
      [](std::size_t k) { return k; });
  return texts;
}

// An entry by its census citation and names, never by record numbers.
void append_citation(std::string& text, const LinkPeople& people, std::size_t entry,
                     const std::vector<std::string>& pages) {
  const LinkPerson& person = people.people[entry];
  text += pages[person.page];
  text += '\t';
  append_number(text, person.slot);
  for (NamePool::Id field : {person.surname, person.given_names}) {
    text += '\t';
    append_cp437_as_utf8(text, people.text(field));
  }
}

void append_proposal(std::string& text, const LinkProposal& p, const LinkPeople& people,
                     const std::vector<std::string>& pages) {
  char score[16];
  std::snprintf(score, sizeof score, "%.3f", p.score);
  append_citation(text, people, p.earlier, pages);
  text += '\t';
  append_citation(text, people, p.later, pages);
  text += '\t';
  text += score;
  text += '\t';
  text += p.reasons;
  text += '\n';
}

// The lines of the proposals not judged, in their order, a batch at a
// time formatted on workers: the largest runs propose a million links.
// Each worker keeps its text from batch to batch, so that the memory of a
// batch's lines is not asked of the system and given back again for each.
void write_proposals(ExportOutput& output, const std::vector<LinkProposal>& proposals,
                     const std::map<EntryPair, LinkVerdict>& judged, const LinkPeople& people,
                     const std::vector<std::string>& databases) {
  constexpr std::size_t kBatch = 1 << 16;
  const std::vector<std::string> pages = page_citations(people, databases);
  std::vector<std::string> texts(report_workers());
  for (std::size_t batch = 0; batch < proposals.size(); batch += kBatch) {
    const std::size_t count = std::min(kBatch, proposals.size() - batch);
    const std::size_t parts = for_each_run(
        count, 4096,
        [&](std::size_t part, std::size_t first, std::size_t last) {
          std::string& text = texts[part];
          text.clear();
          for (std::size_t k = batch + first; k < batch + last; ++k) {
            const LinkProposal& p = proposals[k];
            if (!judged.contains(std::minmax(p.earlier, p.later)))
              append_proposal(text, p, people, pages);
          }
        },
        [](std::size_t k) { return k; });
    for (std::size_t part = 0; part < parts; ++part) output.write(texts[part]);
  }
}
}  // namespace

int run_link(const CommandLine& line, VerbContext& context) {
  const std::optional<std::filesystem::path> links_file = shared_links_file(line, line.operands);
  if (!links_file) {
    context.err << usage_error_message("rolvane link", kLinksOfDifferentFolders);
    return kExitUsage;
  }
  // Each database is closed once read: the people hold all the proposals
  // name, and the largest databases need not stay in memory beside them.
  LinkPeople people;
  if (const std::optional<UnopenedDatabase> unopened = read_link_databases(line.operands, people)) {
    context.err << "rolvane link: " << line.operands[unopened->database]
                << ": cannot open the database: " << unopened->error.message() << '\n';
    return kExitNoInput;
  }
  drop_copied_pages(people);
  const std::optional<KeptLinks> links = judged_links(*links_file, "rolvane link: ", context.err);
  if (!links) return kExitNoInput;
  const std::vector<LinkProposal> proposals = propose_links(people);
  // A pair the user accepted or rejected is never proposed again.
  const std::map<EntryPair, LinkVerdict> judged =
      links->links().empty() ? std::map<EntryPair, LinkVerdict>{}
                             : verdicts_on_entries(*links, CitationIndex(people));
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
  write_proposals(*output, proposals, judged, people, line.operands);
  error = output->finish();
  if (error) {
    context.err << "rolvane link: writing " << (file == "-" ? "standard output" : file)
                << " failed: " << error.message() << '\n';
    return kExitIoError;
  }
  return 0;
}
