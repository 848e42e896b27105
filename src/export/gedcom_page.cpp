#include "export/gedcom_page.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "export/common_columns.h"
#include "export/gedcom_place.h"
#include "export/gedcom_role.h"
#include "export/gedcom_text.h"
#include "export/gedcom_values.h"
#include "export/year_columns.h"
#include "store/person_layout.h"

// Where an entry's event finds its values among the year's columns, and
// the heading of the pages' notes in each version, found once for every
// year.
struct GedcomYearPlan {
  std::size_t age, sex, relationship;  // kNoColumn where the year has none
  std::array<std::string, 2> heading;  // by GedcomVersion
  // The columns of text, and of counts, that the event transcribes.
  std::vector<std::size_t> texts, counts;
};

namespace {
using enum HeaderField;

constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

// The 5.5.1 limit of a citation's PAGE.
constexpr std::size_t kGedcom551PageLimit = 248;

// How much of `text` fits in `limit` bytes without cutting a character.
std::size_t utf8_prefix(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) --limit;
  return limit;
}

std::string field(const CensusPage& page, HeaderField f) {
  return gedcom_text(page_field(page, f));
}

// "label: value" of a value typed, in code page 437.
void append_labelled(std::string& out, std::string_view label, std::string_view cp437) {
  out += label;
  out += ": ";
  append_gedcom_text(out, cp437);
}

// The same of a value that is GEDCOM text already.
void append_labelled_text(std::string& out, std::string_view label, std::string_view text) {
  out += label;
  out += ": ";
  out += text;
}

// The note's table heading and its rule, as the note's CONT lines.
std::string note_heading(const YearColumns& columns, GedcomVersion version) {
  std::string heading = "slot | surname | given_names", rule = "-----|-----|-----";
  for (const ExportColumn& c : columns.columns) {
    heading += " | " + c.name;
    rule += "|-----";
  }
  std::string text;
  GedcomLines lines(text, version);
  for (const std::string& line : {heading, rule}) {
    lines.begin_continued(1) += line;
    lines.end_line();
  }
  return text;
}

std::size_t column_index(const YearColumns& columns, std::string_view short_name) {
  const ExportColumn* column = find_column(columns, short_name);
  return column ? static_cast<std::size_t>(column - columns.columns.data()) : kNoColumn;
}

std::vector<GedcomYearPlan> all_year_plans() {
  std::vector<GedcomYearPlan> plans;
  for (const CensusYear& year : census_years()) {
    const YearColumns& columns = year_columns(year);
    GedcomYearPlan plan{
        column_index(columns, "age"),
        column_index(columns, "sex"),
        column_index(columns, "relationship"),
        {note_heading(columns, GedcomVersion::v70), note_heading(columns, GedcomVersion::v551)},
        {},
        {}};
    for (std::size_t c = 0; c < columns.columns.size(); ++c) {
      const bool count = columns.columns[c].kind == ExportColumn::Kind::count;
      (count ? plan.counts : plan.texts).push_back(c);
    }
    plans.push_back(std::move(plan));
  }
  return plans;
}

// Made the first time any is asked for: the workers read them without a
// lock.
const GedcomYearPlan& year_plan(const CensusYear& year) {
  static const std::vector<GedcomYearPlan> all = all_year_plans();
  return all.at(static_cast<std::size_t>(&year - census_years().data()));
}

// A name part: the slashes of GEDCOM's NAME mark the surname.
void append_name_part(std::string& out, std::string_view part) {
  const std::size_t from = out.size();
  out += part;
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '/', ' ');
}
}  // namespace

std::string gedcom_source_title(const CensusPage& page) {
  std::string title = std::to_string(page.year.year) + " U.S. census, " +
                      (page.columns.household ? "household" : "population") + " schedule";
  const std::string county = field(page, HeaderField::county);
  if (!county.empty()) title += ", " + county + " County";
  const std::string state = field(page, HeaderField::state);
  if (!state.empty()) title += ", " + state_name(state);
  return title;
}

void GedcomPages::append(const CensusPage& page, const GedcomPageIds& ids,
                         const ExportPersons& persons, const GedcomJoinedEntries& joined) {
  begin_page(page, ids);
  page_note();
  for (std::size_t i = 0; i < page.entries.size(); ++i) {
    const CensusEntry& entry = page.entries[i];
    if (persons.joined_to_earlier(page, entry)) continue;
    later_.clear();
    for (const EntryPlace& place : persons.later_entries(page, entry)) {
      later_.push_back(&joined.at(persons.entry_number(place)));
    }
    person(i, persons.person(page, entry), later_);
  }
}

void GedcomPages::add_joined(const CensusPage& page, const GedcomPageIds& ids,
                             const ExportPersons& persons, GedcomJoinedEntries& joined) {
  begin_page(page, ids);
  for (std::size_t i = 0; i < page.entries.size(); ++i) {
    const CensusEntry& entry = page.entries[i];
    if (!persons.joined_to_earlier(page, entry)) continue;
    const std::size_t start = lines_.size();
    census_event(i);
    GedcomJoinedEntry event{{}, std::string(sex_of(i)), lines_.take_from(start)};
    name_of(i, event.name);
    joined.emplace(persons.entry_number(page, entry), std::move(event));
  }
}

void GedcomPages::begin_page(const CensusPage& page, const GedcomPageIds& ids) {
  page_ = &page;
  ids_ = &ids;
  plan_ = &year_plan(page.year);
  table_.fill(page);
  append_where();
  append_note_xref();

  event_head_.clear();
  GedcomLines head(event_head_, lines_.version());
  head.text(1, "CENS");
  head.text(2, "DATE", census_date(field(page, date), page.year));
  head.text(2, "PLAC", gedcom_place(page));
  append_address(head);

  event_tail_.clear();
  GedcomLines tail(event_tail_, lines_.version());
  tail.pointer(2, v70() ? "SNOTE" : "NOTE", note_xref_);
  tail.pointer(2, "SOUR", ids.source);
  if (!where_.empty()) tail.text(3, "PAGE", where_);
}

// "label: value" for each of the page's numbers it has.
void GedcomPages::append_where() {
  struct Label {
    const char* label;
    HeaderField field;
  };
  static constexpr Label kLabels[] = {
      {"Supervisor's District", supervisor_district},
      {"ED", enumeration_district},
      {"Page", printed_page_no},
      {"Written Page", written_page_no},
      {"Sheet", sheet_no},
      {"Dwelling", dwelling_no},
      {"Family", family_no},
  };
  where_.clear();
  for (const Label& l : kLabels) {
    const std::string_view value = page_field(*page_, l.field);
    if (value.empty()) continue;
    if (!where_.empty()) where_ += ", ";
    append_labelled(where_, l.label, value);
  }
  // Of several databases, the one the page was read from: copies of a page
  // in two of them are told apart.
  if (!page_->database_name.empty()) {
    if (!where_.empty()) where_ += ", ";
    append_labelled(where_, "Database", page_->database_name);
  }
  if (!v70()) where_.resize(utf8_prefix(where_, kGedcom551PageLimit));
}

// Pages of several databases share header numbers: theirs are numbered by
// database too.
void GedcomPages::append_note_xref() {
  NumberDigits digits;
  note_xref_ = "N";
  if (!page_->database_name.empty()) {
    note_xref_ += number_text(page_->database + 1u, digits);
    note_xref_ += '_';
  }
  note_xref_ += number_text(page_->header_no, digits);
}

// The address as its lines, and each line as its part.
void GedcomPages::append_address(GedcomLines& lines) const {
  const std::vector<std::string> address = gedcom_address(*page_);
  if (address.empty()) return;
  std::string text;
  for (const std::string& line : address) text += (text.empty() ? "" : "\n") + line;
  lines.text(2, "ADDR", text);
  lines.text(3, "ADR1", address[0]);
  if (address.size() > 1) lines.text(3, "ADR2", address[1]);
}

// The page's transcription: its title line, its entries as a table, then
// its enumerator, neighbours and notes, each a line of the note.
void GedcomPages::page_note() {
  std::string& title = lines_.begin_record(note_xref_, v70() ? "SNOTE" : "NOTE");
  title += ids_->title;
  if (!where_.empty()) {
    title += ", ";
    title += where_;
  }
  lines_.end_line();
  lines_.formatted(plan_->heading[static_cast<std::size_t>(lines_.version())]);
  for (std::size_t i = 0; i < page_->entries.size(); ++i) {
    lines_.begin_continued(1) += table_.row(i);
    lines_.end_line();
  }
  for (auto [label, f] : {std::pair{"Enumerator", enumerator},
                          {"Neighbors", neighbors_1},
                          {"Neighbors", neighbors_2},
                          {"Notes", notes}}) {
    const std::string_view value = page_field(*page_, f);
    if (value.empty()) continue;
    append_labelled(lines_.begin_continued(1), label, value);
    lines_.end_line();
  }
}

void GedcomPages::name_of(std::size_t entry, std::string& name) const {
  name.clear();
  append_name_part(name, table_.given_names(entry));
  name += name.empty() ? "/" : " /";
  append_name_part(name, table_.surname(entry));
  name += '/';
}

std::string_view GedcomPages::value_of(std::size_t entry, std::size_t column) const {
  return column == kNoColumn ? std::string_view{} : table_.value(entry, column);
}

std::string_view GedcomPages::sex_of(std::size_t entry) const {
  const std::string_view sex = value_of(entry, plan_->sex);
  return sex == "M" || sex == "F" ? sex : std::string_view{};
}

// The person's individual: each name the entries give it, once, the first
// entry's first; the first sex an entry gives; the entries' census events
// in census order.
void GedcomPages::person(std::size_t entry, std::uint32_t number,
                         const std::vector<const GedcomJoinedEntry*>& later) {
  std::array<char, 12> xref{'I'};
  const std::string_view id(xref.data(),
                            std::to_chars(xref.data() + 1, xref.data() + xref.size(), number).ptr);
  lines_.record(id, "INDI");
  name_of(entry, name_);
  lines_.text(1, "NAME", name_);
  std::string_view sex = sex_of(entry);
  for (auto joined = later.begin(); joined != later.end(); ++joined) {
    const std::string& name = (*joined)->name;
    if (name != name_ && std::none_of(later.begin(), joined, [&](const GedcomJoinedEntry* e) {
          return e->name == name;
        })) {
      lines_.text(1, "NAME", name);
    }
    if (sex.empty()) sex = (*joined)->sex;
  }
  if (!sex.empty()) lines_.text(1, "SEX", sex);
  census_event(entry);
  for (const GedcomJoinedEntry* joined : later) lines_.formatted(joined->event);
}

void GedcomPages::census_event(std::size_t entry) {
  lines_.formatted(event_head_);
  const std::string age = gedcom_age(value_of(entry, plan_->age));
  if (!age.empty()) lines_.text(2, "AGE", age);
  if (page_->columns.household) tallies(entry);
  lines_.formatted(event_tail_);
  role(entry);
  transcribed_row(entry);
}

// The entry's counts as "caption: value", one a line.
void GedcomPages::tallies(std::size_t entry) {
  std::string* line = nullptr;
  const std::vector<ExportColumn>& columns = page_->columns.columns;
  for (const std::size_t c : plan_->counts) {
    const std::string_view value = table_.value(entry, c);
    if (value.empty()) continue;
    if (line) lines_.end_line();
    line = line ? &lines_.begin_continued(3) : &lines_.begin_line(2, "NOTE");
    append_labelled_text(*line, columns[c].caption, value);
  }
  if (line) lines_.end_line();
}

// The relationship to the head is the entry's role in the event; 5.5.1
// has no phrase beside a role it names, but keeps the text of any other.
void GedcomPages::role(std::size_t entry) {
  const std::string_view relationship = value_of(entry, plan_->relationship);
  if (relationship.empty()) return;
  const std::string_view role = gedcom_role(relationship);
  lines_.text(3, "EVEN", "CENS");
  if (v70()) {
    lines_.text(4, "ROLE", role);
    lines_.text(5, "PHRASE", relationship);
  } else if (role == "OTHER") {
    std::string& line = lines_.begin_line(4, "ROLE");
    line += '(';
    line += relationship;
    line += ')';
    lines_.end_line();
  } else {
    lines_.text(4, "ROLE", role);
  }
}

// The entry's filled text columns as "caption: value", one after another.
void GedcomPages::transcribed_row(std::size_t entry) {
  std::string* row = nullptr;
  const std::vector<ExportColumn>& columns = page_->columns.columns;
  for (const std::size_t c : plan_->texts) {
    const std::string_view value = table_.value(entry, c);
    if (value.empty()) continue;
    if (row) {
      *row += "; ";
    } else {
      lines_.text(3, "DATA");
      row = &lines_.begin_line(4, "TEXT");
    }
    append_labelled_text(*row, columns[c].caption, value);
  }
  if (row) lines_.end_line();
}
