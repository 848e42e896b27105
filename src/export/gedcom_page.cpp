#include "export/gedcom_page.h"

#include <algorithm>
#include <span>
#include <vector>

#include "export/common_columns.h"
#include "export/gedcom_place.h"
#include "export/gedcom_role.h"
#include "export/gedcom_text.h"
#include "export/gedcom_values.h"
#include "export/year_columns.h"
#include "store/person_layout.h"

namespace {
using enum HeaderField;

// The 5.5.1 limit of a citation's PAGE.
constexpr std::size_t kGedcom551PageLimit = 248;

// How much of `text` fits in `limit` bytes without cutting a character.
std::size_t utf8_prefix(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) --limit;
  return limit;
}

// A name part: the slashes of GEDCOM's NAME mark the surname.
std::string name_part(std::string text) {
  for (char& c : text) {
    if (c == '/') c = ' ';
  }
  return text;
}

std::string field(const CensusPage& page, HeaderField f) {
  return gedcom_text(page_field(page, f));
}

// The writer of one page's records.
class GedcomPage {
 public:
  GedcomPage(GedcomLines& lines, const CensusPage& page)
      : lines_(lines),
        page_(page),
        date_(census_date(field(page, date), page.year)),
        place_(gedcom_place(page)),
        where_(citation_page()),
        address_(gedcom_address(page)) {}

  void write(const GedcomPageIds& ids, const ExportPersons& persons,
             const GedcomJoinedEntries& joined) {
    page_note(note_xref());
    for (const CensusEntry& entry : page_.entries) {
      if (persons.joined_to_earlier(page_, entry)) continue;
      std::vector<const GedcomJoinedEntry*> later;
      for (const EntryPlace& place : persons.later_entries(page_, entry)) {
        later.push_back(&joined.at(persons.entry_number(place)));
      }
      person(entry, "I" + std::to_string(persons.person(page_, entry)), ids.source, later);
    }
  }

  // The entry as it joins the individual of an earlier entry: its event
  // goes to the lines.
  GedcomJoinedEntry joined(const CensusEntry& entry, const GedcomPageIds& ids) {
    census_event(entry, ids.source);
    return {name_of(entry), sex_of(entry), {}};
  }

 private:
  bool v70() const { return lines_.version() == GedcomVersion::v70; }

  // "label: value" for each of the page's numbers it has.
  std::string citation_page() const {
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
    std::string text;
    for (const Label& l : kLabels) {
      const std::string value = field(page_, l.field);
      if (value.empty()) continue;
      if (!text.empty()) text += ", ";
      text += std::string(l.label) + ": " + value;
    }
    // Of several databases, the one the page was read from: copies of a
    // page in two of them are told apart.
    if (!page_.database_name.empty()) {
      text += (text.empty() ? "Database: " : ", Database: ") + std::string(page_.database_name);
    }
    if (!v70()) text.resize(utf8_prefix(text, kGedcom551PageLimit));
    return text;
  }

  // The page's transcription: its title line, its entries as a table, then
  // its enumerator, neighbours and notes.
  void page_note(const std::string& xref) {
    std::string text = gedcom_source_title(page_);
    if (!where_.empty()) text += ", " + where_;
    text += '\n';
    std::string heading = "slot | surname | given_names", rule = "-----|-----|-----";
    for (const ExportColumn& c : page_.columns.columns) {
      heading += " | " + c.name;
      rule += "|-----";
    }
    text += heading + "\n" + rule;
    NumberDigits digits;
    for (const CensusEntry& entry : page_.entries) {
      text += '\n';
      text += number_text(static_cast<std::uint32_t>(entry.slot), digits);
      text += " | ";
      append_gedcom_text(text, record_field(*entry.bytes, kPersonSurname));
      text += " | ";
      append_gedcom_text(text, record_field(*entry.bytes, kPersonOtherNames));
      for (const ExportColumn& c : page_.columns.columns) {
        text += " | ";
        append_gedcom_text(text, column_value(*entry.bytes, c, digits));
      }
    }
    for (auto [label, f] : {std::pair{"Enumerator", enumerator},
                            {"Neighbors", neighbors_1},
                            {"Neighbors", neighbors_2},
                            {"Notes", notes}}) {
      const std::string value = field(page_, f);
      if (!value.empty()) text += "\n" + std::string(label) + ": " + value;
    }
    lines_.record(xref, v70() ? "SNOTE" : "NOTE", text);
  }

  std::string value_of(const CensusEntry& entry, std::string_view name) const {
    const ExportColumn* column = find_column(page_.columns, name);
    NumberDigits digits;
    return column ? gedcom_text(column_value(*entry.bytes, *column, digits)) : std::string{};
  }

  // The entry's filled columns as "caption: value", one a line.
  std::string transcribed_row(const CensusEntry& entry, bool counts) const {
    std::string text;
    NumberDigits digits;
    for (const ExportColumn& c : page_.columns.columns) {
      if (counts != (c.kind == ExportColumn::Kind::count)) continue;
      const std::string_view value = column_value(*entry.bytes, c, digits);
      if (value.empty()) continue;
      if (!text.empty()) text += counts ? "\n" : "; ";
      text += c.caption;
      text += ": ";
      append_gedcom_text(text, value);
    }
    return text;
  }

  // Pages of several databases share header numbers: theirs are numbered
  // by database too.
  std::string note_xref() const {
    const std::string page = std::to_string(page_.header_no);
    return page_.database_name.empty() ? "N" + page
                                       : "N" + std::to_string(page_.database + 1) + "_" + page;
  }

  std::string name_of(const CensusEntry& entry) const {
    const std::string surname = name_part(gedcom_text(record_field(*entry.bytes, kPersonSurname)));
    const std::string given = name_part(gedcom_text(record_field(*entry.bytes, kPersonOtherNames)));
    return given + (given.empty() ? "/" : " /") + surname + "/";
  }

  std::string sex_of(const CensusEntry& entry) const {
    std::string sex = value_of(entry, "sex");
    return sex == "M" || sex == "F" ? sex : std::string{};
  }

  // The person's individual: each name the entries give it, once, the
  // first entry's first; the first sex an entry gives; the entries' census
  // events in census order.
  void person(const CensusEntry& entry, const std::string& xref, const std::string& source,
              std::span<const GedcomJoinedEntry* const> later) {
    lines_.record(xref, "INDI");
    std::vector<std::string> names = {name_of(entry)};
    std::string sex = sex_of(entry);
    for (const GedcomJoinedEntry* joined : later) {
      if (std::find(names.begin(), names.end(), joined->name) == names.end())
        names.push_back(joined->name);
      if (sex.empty()) sex = joined->sex;
    }
    for (const std::string& name : names) lines_.text(1, "NAME", name);
    if (!sex.empty()) lines_.text(1, "SEX", sex);
    census_event(entry, source);
    for (const GedcomJoinedEntry* joined : later) lines_.formatted(joined->event);
  }

  void census_event(const CensusEntry& entry, const std::string& source) {
    lines_.text(1, "CENS");
    lines_.text(2, "DATE", date_);
    lines_.text(2, "PLAC", place_);
    address();
    const std::string age = gedcom_age(value_of(entry, "age"));
    if (!age.empty()) lines_.text(2, "AGE", age);
    if (page_.columns.household) {
      const std::string tallies = transcribed_row(entry, true);
      if (!tallies.empty()) lines_.text(2, "NOTE", tallies);
    }
    lines_.pointer(2, v70() ? "SNOTE" : "NOTE", note_xref());
    citation(entry, source);
  }

  // The address as its lines, and each line as its part.
  void address() {
    if (address_.empty()) return;
    std::string text;
    for (const std::string& line : address_) text += (text.empty() ? "" : "\n") + line;
    lines_.text(2, "ADDR", text);
    lines_.text(3, "ADR1", address_[0]);
    if (address_.size() > 1) lines_.text(3, "ADR2", address_[1]);
  }

  // The relationship to the head is the entry's role in the event; 5.5.1
  // has no phrase beside a role it names, but keeps the text of any other.
  void role(const std::string& relationship) {
    const std::string_view role = gedcom_role(relationship);
    lines_.text(3, "EVEN", "CENS");
    if (v70()) {
      lines_.text(4, "ROLE", role);
      lines_.text(5, "PHRASE", relationship);
    } else {
      lines_.text(4, "ROLE", role == "OTHER" ? "(" + relationship + ")" : std::string(role));
    }
  }

  void citation(const CensusEntry& entry, const std::string& source) {
    lines_.pointer(2, "SOUR", source);
    if (!where_.empty()) lines_.text(3, "PAGE", where_);
    const std::string relationship = value_of(entry, "relationship");
    if (!relationship.empty()) role(relationship);
    const std::string row = transcribed_row(entry, false);
    if (!row.empty()) {
      lines_.text(3, "DATA");
      lines_.text(4, "TEXT", row);
    }
  }

  GedcomLines& lines_;
  const CensusPage& page_;
  // What every entry's event of the page shares.
  const std::string date_, place_, where_;
  const std::vector<std::string> address_;
};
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

GedcomJoinedEntry gedcom_joined_entry(GedcomVersion version, const CensusPage& page,
                                      const CensusEntry& entry, const GedcomPageIds& ids) {
  std::string event;
  GedcomLines lines(event, version);
  GedcomJoinedEntry joined = GedcomPage(lines, page).joined(entry, ids);
  joined.event = std::move(event);
  return joined;
}

void append_gedcom_page(GedcomLines& lines, const CensusPage& page, const GedcomPageIds& ids,
                        const ExportPersons& persons, const GedcomJoinedEntries& joined) {
  GedcomPage(lines, page).write(ids, persons, joined);
}
