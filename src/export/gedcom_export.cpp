#include "export/gedcom_export.h"

#include <algorithm>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <vector>

#include "export/common_columns.h"
#include "export/export_output.h"
#include "export/gedcom_page.h"
#include "export/gedcom_place.h"
#include "report/pieces_in_order.h"

namespace {
// Pages are formatted in runs of this many, each by one worker thread.
constexpr std::size_t kPagesPerPiece = 128;

// Thrown by a worker to stop the formatting once the output has failed.
struct OutputFailed {};

// A 7.0 file begins with the byte-order mark; 5.5.1 says UTF-8 with CHAR.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::size_t piece_count(std::span<const CensusPageRef> pages) {
  return (pages.size() + kPagesPerPiece - 1) / kPagesPerPiece;
}

std::span<const CensusPageRef> piece_of(std::span<const CensusPageRef> pages, std::size_t piece) {
  const std::size_t first = piece * kPagesPerPiece;
  return pages.subspan(first, std::min(kPagesPerPiece, pages.size() - first));
}

// What a page's source title is made of.
struct SourceKey {
  const CensusYear* year = nullptr;
  std::string state, county;  // as typed

  bool operator==(const SourceKey&) const = default;
};

// What the first pass learns of a page: the title of its source where it
// is not that of the page before in the same piece.
struct PageFacts {
  std::string title;
};

// Pages in census order come county by county, so a title is made only
// where the year, state or county changes. The pieces are read on worker
// threads, each into its own pages' facts.
std::vector<PageFacts> facts_of(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                                CensusPass& pass) {
  std::vector<PageFacts> facts(pages.size());
  const std::size_t workers = report_workers();
  std::vector<CensusPass> passes(workers);
  std::ostream nowhere(nullptr);
  write_pieces_in_order(nowhere, piece_count(pages), workers,
                        [&](std::size_t worker, std::size_t piece, std::ostream&) {
                          PageFacts* fact = facts.data() + piece * kPagesPerPiece;
                          SourceKey last;
                          visit_census_headers(
                              dbs, piece_of(pages, piece),
                              [&](const CensusPage& page) {
                                SourceKey key{&page.year,
                                              std::string(page_field(page, HeaderField::state)),
                                              std::string(page_field(page, HeaderField::county))};
                                if (!last.year || key != last) {
                                  fact->title = gedcom_source_title(page);
                                  last = std::move(key);
                                }
                                ++fact;
                                return true;
                              },
                              passes[worker]);
                        });
  for (const CensusPass& p : passes) pass.add(p);
  return facts;
}

// What the pages' records point at, in census order, and the titles of
// the sources, numbered in the order their first pages come (where the
// pages' ids find them).
struct GedcomPlan {
  std::vector<GedcomPageIds> pages;
  std::deque<std::string> sources;
};

GedcomPlan plan_of(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                   CensusPass& pass) {
  GedcomPlan plan;
  plan.pages.reserve(pages.size());
  std::map<std::string, GedcomPageIds> ids;  // by title
  const GedcomPageIds* page = nullptr;
  for (PageFacts& fact : facts_of(dbs, pages, pass)) {
    if (!fact.title.empty()) {
      const auto [found, added] =
          ids.try_emplace(fact.title, "S" + std::to_string(ids.size() + 1), std::string_view{});
      if (added) found->second.title = plan.sources.emplace_back(std::move(fact.title));
      page = &found->second;
    }
    plan.pages.push_back(*page);
  }
  return plan;
}

// The entries joined to an earlier one of their person, formatted before
// the pages that hold their individuals.
GedcomJoinedEntries joined_entries(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                                   const GedcomPlan& plan, const ExportPersons& persons,
                                   GedcomVersion version) {
  std::vector<CensusPageRef> refs;
  std::vector<const GedcomPageIds*> ids;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (persons.holds_joined_to_earlier(pages[i])) {
      refs.push_back(pages[i]);
      ids.push_back(&plan.pages[i]);
    }
  }
  GedcomJoinedEntries joined;
  GedcomPages formatter(version);
  std::size_t at = 0;
  CensusPass counted_by_the_plan;
  visit_census_pages(
      dbs, refs,
      [&](const CensusPage& page) {
        formatter.add_joined(page, *ids[at++], persons, joined);
        return true;
      },
      counted_by_the_plan);
  return joined;
}

void head(GedcomLines& lines) {
  const bool v70 = lines.version() == GedcomVersion::v70;
  lines.record({}, "HEAD");
  lines.text(1, "GEDC");
  lines.text(2, "VERS", v70 ? "7.0" : "5.5.1");
  if (!v70) lines.text(2, "FORM", "LINEAGE-LINKED");
  lines.text(1, "SOUR", "ROLVANE");
  lines.text(2, "NAME", "ROLVANE");
  lines.text(1, "PLAC");
  lines.text(2, "FORM", gedcom_place_form());
  if (!v70) {
    lines.text(1, "CHAR", "UTF-8");
    lines.pointer(1, "SUBM", "U1");
    lines.record("U1", "SUBM");
    lines.text(1, "NAME", "ROLVANE");
  }
}

// The header and the sources, before every page.
std::string opening(const GedcomPlan& plan, GedcomVersion version) {
  std::string text(version == GedcomVersion::v70 ? kByteOrderMark : "");
  GedcomLines lines(text, version);
  head(lines);
  for (std::size_t s = 0; s < plan.sources.size(); ++s) {
    lines.record("S" + std::to_string(s + 1), "SOUR");
    lines.text(1, "TITL", plan.sources[s]);
  }
  return text;
}

// The pages' records, formatted on worker threads and written in census
// order.
void write_pages(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                 const GedcomPlan& plan, const ExportPersons& persons,
                 const GedcomJoinedEntries& joined, GedcomVersion version, ExportOutput& output) {
  const std::size_t workers = report_workers();
  std::deque<GedcomPages> formatters;
  for (std::size_t w = 0; w < workers; ++w) formatters.emplace_back(version);
  ExportStreamBuffer buffer(output);
  std::ostream stream(&buffer);
  try {
    write_pieces_in_order(stream, piece_count(pages), workers,
                          [&](std::size_t worker, std::size_t piece, std::ostream& out) {
                            if (buffer.failed()) throw OutputFailed{};
                            GedcomPages& formatter = formatters[worker];
                            formatter.clear();
                            std::size_t at = piece * kPagesPerPiece;
                            CensusPass counted_by_the_plan;
                            visit_census_pages(
                                dbs, piece_of(pages, piece),
                                [&](const CensusPage& page) {
                                  formatter.append(page, plan.pages[at++], persons, joined);
                                  return true;
                                },
                                counted_by_the_plan);
                            const std::string_view text = formatter.text();
                            out.write(text.data(), static_cast<std::streamsize>(text.size()));
                          });
  } catch (const OutputFailed&) {
    // The output keeps its failure; finishing it reports the failure.
  }
}
}  // namespace

int export_gedcom(const ExportDatabases& dbs, const GedcomRequest& request, std::ostream& out,
                  std::ostream& err, CensusPass& pass) {
  std::error_code error;
  std::optional<ExportOutput> output;
  const bool to_stream = request.output.empty() || request.output == "-";
  if (to_stream) {
    output.emplace(out);
  } else {
    output.emplace(request.output, error);
    if (error) return report_write_failure(err, request.output, error);
  }
  const auto pages = census_order(dbs, request.year ? request.year->year : 0, pass);
  std::optional<ExportPersons> alone;
  // The persons are numbered from the headers beside the plan; where no
  // thread is to be had, when they are waited for.
  auto numbering = std::async(std::launch::async | std::launch::deferred, [&] {
    return &persons_or_alone(request.persons, dbs, pages, alone);
  });
  const GedcomPlan plan = plan_of(dbs, pages, pass);
  const ExportPersons& persons = *numbering.get();
  output->write(opening(plan, request.version));
  write_pages(dbs, pages, plan, persons, joined_entries(dbs, pages, plan, persons, request.version),
              request.version, *output);
  output->write("0 TRLR\n");
  if (auto failure = output->finish()) {
    return report_write_failure(err, to_stream ? "standard output" : request.output, failure);
  }
  return 0;
}
