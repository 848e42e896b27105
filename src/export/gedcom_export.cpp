#include "export/gedcom_export.h"

#include <map>
#include <optional>

#include "export/common_columns.h"
#include "export/export_text.h"
#include "export/gedcom_values.h"
#include "export/year_columns.h"
#include "store/person_layout.h"

namespace {
using enum HeaderField;

// A field's text on one line: every GEDCOM value the export writes is a
// field or is made of fields, and only the note's own lines are lines.
std::string utf8(std::string_view cp437) {
  std::string text = export_text(cp437);
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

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
  return utf8(page_field(page, f));
}

// The GEDCOM writer of one export, page by page.
class GedcomBook {
 public:
  GedcomBook(ExportOutput& out, GedcomVersion version) : lines_(out, version) { head(); }

  void add_page(const CensusPage& page) {
    const std::string source = source_of(page);
    const std::string note = "N" + std::to_string(page.header_no);
    page_note(page, note);
    for (const CensusEntry& entry : page.entries) individual(page, entry, source, note);
  }

  void finish() { lines_.record({}, "TRLR"); }

 private:
  bool v70() const { return lines_.version() == GedcomVersion::v70; }

  void head() {
    lines_.record({}, "HEAD");
    lines_.text(1, "GEDC");
    lines_.text(2, "VERS", v70() ? "7.0" : "5.5.1");
    if (!v70()) lines_.text(2, "FORM", "LINEAGE-LINKED");
    lines_.text(1, "SOUR", "ROLVANE");
    lines_.text(2, "NAME", "ROLVANE");
    if (!v70()) {
      lines_.text(1, "CHAR", "UTF-8");
      lines_.pointer(1, "SUBM", "U1");
      lines_.record("U1", "SUBM");
      lines_.text(1, "NAME", "ROLVANE");
    }
  }

  std::string schedule_title(const CensusPage& page) {
    std::string title = std::to_string(page.year.year) + " U.S. census, " +
                        (page.columns.household ? "household" : "population") + " schedule";
    const std::string county = field(page, HeaderField::county);
    if (!county.empty()) title += ", " + county + " County";
    const std::string state = page_field(page, HeaderField::state).empty()
                                  ? std::string{}
                                  : state_name(field(page, HeaderField::state));
    if (!state.empty()) title += ", " + state;
    return title;
  }

  // The source of the page's year, state and county, written when its first
  // page comes.
  std::string source_of(const CensusPage& page) {
    const std::string title = schedule_title(page);
    auto [found, added] = sources_.emplace(title, "S" + std::to_string(sources_.size() + 1));
    if (added) {
      lines_.record(found->second, "SOUR");
      lines_.text(1, "TITL", title);
    }
    return found->second;
  }

  // "label: value" for each of the page's numbers it has.
  std::string citation_page(const CensusPage& page) {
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
      const std::string value = field(page, l.field);
      if (value.empty()) continue;
      if (!text.empty()) text += ", ";
      text += std::string(l.label) + ": " + value;
    }
    if (!v70()) text.resize(utf8_prefix(text, kGedcom551PageLimit));
    return text;
  }

  std::string place(const CensusPage& page) {
    std::string place;
    for (std::string part :
         {field(page, district), field(page, county),
          page_field(page, state).empty() ? std::string{} : state_name(field(page, state)),
          std::string("USA")}) {
      // A comma would split the part into two jurisdictions.
      std::erase(part, ',');
      if (part.empty()) continue;
      if (!place.empty()) place += ", ";
      place += part;
    }
    return place;
  }

  // The page's transcription: its title line, its entries as a table, then
  // its enumerator, neighbours and notes.
  void page_note(const CensusPage& page, const std::string& xref) {
    std::string text = schedule_title(page) + ", " + citation_page(page) + "\n";
    std::string heading = "slot | surname | given_names", rule = "-----|-----|-----";
    for (const ExportColumn& c : page.columns.columns) {
      heading += " | " + c.name;
      rule += "|-----";
    }
    text += heading + "\n" + rule;
    NumberDigits digits;
    for (const CensusEntry& entry : page.entries) {
      text += "\n" + std::to_string(entry.slot) + " | " +
              utf8(record_field(*entry.bytes, kPersonSurname)) + " | " +
              utf8(record_field(*entry.bytes, kPersonOtherNames));
      for (const ExportColumn& c : page.columns.columns) {
        text += " | " + utf8(column_value(*entry.bytes, c, digits));
      }
    }
    for (auto [label, f] : {std::pair{"Enumerator", enumerator},
                            {"Neighbors", neighbors_1},
                            {"Neighbors", neighbors_2},
                            {"Notes", notes}}) {
      const std::string value = field(page, f);
      if (!value.empty()) text += "\n" + std::string(label) + ": " + value;
    }
    lines_.record(xref, v70() ? "SNOTE" : "NOTE", text);
  }

  std::string value_of(const CensusPage& page, const CensusEntry& entry, std::string_view name) {
    const ExportColumn* column = find_column(page.columns, name);
    NumberDigits digits;
    return column ? utf8(column_value(*entry.bytes, *column, digits)) : std::string{};
  }

  // The entry's filled columns as "caption: value", one a line.
  std::string transcribed_row(const CensusPage& page, const CensusEntry& entry, bool counts) {
    std::string text;
    NumberDigits digits;
    for (const ExportColumn& c : page.columns.columns) {
      if (counts != (c.kind == ExportColumn::Kind::count)) continue;
      const std::string value = utf8(column_value(*entry.bytes, c, digits));
      if (value.empty()) continue;
      if (!text.empty()) text += counts ? "\n" : "; ";
      text += std::string(c.caption) + ": " + value;
    }
    return text;
  }

  void individual(const CensusPage& page, const CensusEntry& entry, const std::string& source,
                  const std::string& note) {
    const std::string surname = name_part(utf8(record_field(*entry.bytes, kPersonSurname)));
    const std::string given = name_part(utf8(record_field(*entry.bytes, kPersonOtherNames)));
    lines_.record("I" + std::to_string(++individuals_), "INDI");
    lines_.text(1, "NAME", given + (given.empty() ? "/" : " /") + surname + "/");
    const std::string sex = value_of(page, entry, "sex");
    if (sex == "M" || sex == "F") lines_.text(1, "SEX", sex);
    lines_.text(1, "CENS");
    lines_.text(2, "DATE", census_date(field(page, date), page.year));
    lines_.text(2, "PLAC", place(page));
    const std::string street = field(page, HeaderField::street);
    if (has_header_field(page.columns, HeaderField::street) && !street.empty()) {
      const std::string house = field(page, house_no);
      lines_.text(2, "ADDR", house.empty() ? street : house + " " + street);
    }
    const std::string age = gedcom_age(value_of(page, entry, "age"));
    if (!age.empty()) lines_.text(2, "AGE", age);
    if (page.columns.household) {
      const std::string tallies = transcribed_row(page, entry, true);
      if (!tallies.empty()) lines_.text(2, "NOTE", tallies);
    }
    lines_.pointer(2, v70() ? "SNOTE" : "NOTE", note);
    citation(page, entry, source);
  }

  void citation(const CensusPage& page, const CensusEntry& entry, const std::string& source) {
    lines_.pointer(2, "SOUR", source);
    const std::string where = citation_page(page);
    if (!where.empty()) lines_.text(3, "PAGE", where);
    const std::string relationship = value_of(page, entry, "relationship");
    if (!relationship.empty()) {
      lines_.text(3, "EVEN", "CENS");
      if (v70()) {
        lines_.text(4, "ROLE", "OTHER");
        lines_.text(5, "PHRASE", relationship);
      } else {
        lines_.text(4, "ROLE", "(" + relationship + ")");
      }
    }
    const std::string row = transcribed_row(page, entry, false);
    if (!row.empty()) {
      lines_.text(3, "DATA");
      lines_.text(4, "TEXT", row);
    }
  }

  GedcomLines lines_;
  std::map<std::string, std::string> sources_;  // title -> cross-reference
  int individuals_ = 0;
};
}  // namespace

int export_gedcom(const ExportDatabase& db, const GedcomRequest& request, std::ostream& out,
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
  GedcomBook book(*output, request.version);
  pass =
      for_each_census_page(db, request.year ? request.year->year : 0, [&](const CensusPage& page) {
        book.add_page(page);
        return !output->failed();
      });
  book.finish();
  if (auto failure = output->finish()) {
    return report_write_failure(err, to_stream ? "standard output" : request.output, failure);
  }
  return 0;
}
