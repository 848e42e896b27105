#include "cli/link_verb.h"

#include <cstdio>
#include <deque>

#include "cli/links_file.h"
#include "exit/exit_status.h"
#include "export/export_output.h"
#include "link/kept_links.h"
#include "link/linker.h"
#include "text/cp437.h"

namespace {
constexpr std::string_view kHeading =
    "year_a\tdatabase_a\theader_no_a\tstate_a\tcounty_a\tdistrict_a\tpage_a\tslot_a\tsurname_a\t"
    "given_names_a\tyear_b\tdatabase_b\theader_no_b\tstate_b\tcounty_b\tdistrict_b\tpage_b\t"
    "slot_b\tsurname_b\tgiven_names_b\tscore\treasons\n";

// An entry by its census citation and names, never by record numbers.
std::string citation(const LinkEntry& e, const std::vector<std::string>& databases) {
  std::string text =
      std::to_string(e.year) + '\t' + databases[e.database] + '\t' + std::to_string(e.header_no);
  for (const std::string* field : {&e.state, &e.county, &e.district, &e.page}) {
    text += '\t' + cp437_to_utf8(*field);
  }
  text += '\t' + std::to_string(e.slot) + '\t' + cp437_to_utf8(e.surname) + '\t' +
          cp437_to_utf8(e.given_names);
  return text;
}

std::string proposal_line(const LinkProposal& p, const std::vector<LinkEntry>& entries,
                          const std::vector<std::string>& databases) {
  char score[16];
  std::snprintf(score, sizeof score, "%.3f", p.score);
  return citation(entries[p.earlier], databases) + '\t' + citation(entries[p.later], databases) +
         '\t' + score + '\t' + p.reasons + '\n';
}
}  // namespace

int run_link(const CommandLine& line, VerbContext& context) {
  std::deque<ExportDatabase> databases;
  std::vector<LinkEntry> entries;
  std::size_t households = 0;
  for (const std::string& directory : line.operands) {
    std::error_code error;
    if (!open_export_database(directory, databases.emplace_back(), error)) {
      context.err << "rolvane link: " << directory
                  << ": cannot open the database: " << error.message() << '\n';
      return kExitNoInput;
    }
    read_link_entries(databases.back(), databases.size() - 1, households, entries);
  }
  const std::optional<KeptLinks> links =
      judged_links(links_file_of(line, line.operands.front()), "rolvane link: ", context.err);
  if (!links) return kExitNoInput;
  const std::vector<LinkProposal> proposals = propose_links(entries);
  // A pair the user accepted or rejected is never proposed again.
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
      output->write(proposal_line(p, entries, line.operands));
  }
  error = output->finish();
  if (error) {
    context.err << "rolvane link: writing " << (file == "-" ? "standard output" : file)
                << " failed: " << error.message() << '\n';
    return kExitIoError;
  }
  return 0;
}
