#include "link/link_run.h"

#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

#include "export/common_columns.h"
#include "export/year_columns.h"
#include "link/nysiis.h"
#include "link/spelling.h"
#include "link/standard_names.h"
#include "store/ditto_mark.h"
#include "store/header_layout.h"
#include "store/header_slots.h"
#include "store/person_layout.h"
#include "store/soundex.h"

namespace {
// Where in its year the census day fell, as a share of the year, read
// from the year table's census day ("15 APR 1910"): an age at last
// birthday then places the birth half a year before the age.
double census_day_share(const CensusYear& year) {
  constexpr std::string_view kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const std::string_view day = year.census_day;
  const std::size_t space = day.find(' ');
  const std::size_t month = kMonths.find(day.substr(space + 1, 3)) / 3;
  if (space == std::string_view::npos || month >= std::size(kDaysBefore)) return 0.5;
  int date = 1;
  std::from_chars(day.data(), day.data() + space, date);
  return (kDaysBefore[month] + date - 1) / 365.0;
}

int leading_number(std::string_view text) {
  int n = -1;
  const char* first = text.data();
  while (first != text.data() + text.size() && (*first < '0' || *first > '9')) ++first;
  std::from_chars(first, text.data() + text.size(), n);
  return n;
}

// Two surnames one family may be written with: a household of a year that
// asked no relationship runs on past a surname misspelt. Compared by their
// texts, as the two may be held by different pools.
bool alike_surnames(const HeldEntry& a, const HeldEntry& b) {
  const auto same = [&](NamePool::Id LinkPerson::*code) {
    if (&a.names == &b.names) return a.person.*code == b.person.*code;
    return a.names.text(a.person.*code) == b.names.text(b.person.*code);
  };
  if (same(&LinkPerson::plain_surname) || same(&LinkPerson::nysiis) || same(&LinkPerson::soundex))
    return true;
  const std::string_view x = a.names.text(a.person.plain_surname);
  const std::string_view y = b.names.text(b.person.plain_surname);
  return one_letter_apart(x, y) || jaro_winkler(x, y) >= 0.85;
}

// The readers of one database's files, made when a run comes to its pages.
struct DatabaseReaders {
  explicit DatabaseReaders(const ExportDatabase& database)
      : db(database),
        headers(db.header_file, kHeaderRecordSize, RecordReader::Pattern::scattered),
        persons(db.person_file, kPersonRecordSize, RecordReader::Pattern::scattered) {}

  const ExportDatabase& db;
  RecordReader headers;
  RecordReader persons;
};

// Calls `visit(readers, refs, first)` for each stretch of the pages that
// lie in one database, `first` its place among the pages.
template <typename Visit>
void for_each_database_stretch(const LinkSources& sources, std::span<const LinkSourcePage> pages,
                               Visit visit) {
  std::vector<CensusPageRef> refs;
  for (std::size_t first = 0; first < pages.size();) {
    std::size_t end = first;
    refs.clear();
    while (end < pages.size() && pages[end].database == pages[first].database)
      refs.push_back(pages[end++].ref);
    DatabaseReaders readers(*sources.databases[pages[first].database]);
    visit(readers, std::span<const CensusPageRef>(refs), first);
    first = end;
  }
}

// Calls `visit(slot, record)` for each slot of the page whose record lies
// in the person file, with the bytes of that record.
template <typename Visit>
void for_each_stored_entry(DatabaseReaders& readers, const std::uint8_t* header, Visit visit) {
  const std::size_t count = page_entry_count(header);
  for (std::size_t slot = 0; slot < count; ++slot) {
    const std::uint32_t record = slot_at(header, slot);
    if (record > readers.db.person_count) continue;
    visit(slot, readers.persons.record(record, consecutive_run(header, slot, count)));
  }
}

// What the linker makes of each text, worked out once for each text the
// run's pool holds and looked up by its number after; and the last text
// of each field, which the next entry of a household often repeats.
class PageReader {
 public:
  explicit PageReader(LinkRun& run) : run_(run), names_(*run.names) {}

  void read_page(DatabaseReaders& readers, const CensusPageRef& ref, std::uint32_t database) {
    const std::uint8_t* header = readers.headers.record(ref.header_no);
    const YearColumns& columns = year_columns(*ref.year);
    if (columns.household) return;
    const Columns& c = columns_of(columns);
    run_.pages.push_back(
        {ref.year->year, database, ref.header_no, field(columns, header, HeaderField::state),
         field(columns, header, HeaderField::county), field(columns, header, HeaderField::district),
         written_page(columns, header)});
    const auto page_index = static_cast<std::uint32_t>(run_.pages.size() - 1);
    const double census_day = ref.year->year + census_day_share(*ref.year);
    NamePool::Id surname = NamePool::kEmpty;  // the last one given, for a ditto
    for_each_stored_entry(readers, header, [&](std::size_t slot, const std::uint8_t* bytes) {
      LinkPerson& p = run_.people[read_++];
      p.page = page_index;
      p.slot = static_cast<std::uint8_t>(slot + 1);
      const std::string_view stored = record_field(bytes, kPersonSurname);
      if (names_.text(recent_.surname) == stored && !stored.empty()) {
        surname = recent_.surname;
      } else if (!stored.empty() && !is_ditto_mark(stored)) {
        surname = recent_.surname = names_.intern(stored);
      }
      p.surname = surname;
      surname_codes(surname, p);
      p.given_names = names_.intern(record_field(bytes, kPersonOtherNames));
      p.given = derived(given_, p.given_names, standard_given_name);
      p.sex = sex_of(value(c.sex, bytes));
      p.race = derived(plain_, recent(recent_.race, value(c.race, bytes)), plain_name);
      p.birthplace_text = recent(recent_.birthplace, value(c.birthplace, bytes));
      p.birthplace = derived(place_, p.birthplace_text, standard_birthplace);
      p.relationship =
          derived(plain_, recent(recent_.relationship, value(c.relationship, bytes)), plain_name);
      p.age_text = names_.intern(value(c.age, bytes));
      birth_of(value(c.birth_year, bytes), names_.text(p.age_text), census_day, p);
      join_household(p);
    });
  }

 private:
  struct Columns {
    const ExportColumn *sex, *race, *birthplace, *relationship, *birth_year, *age;
  };
  struct SurnameCodes {
    NamePool::Id plain = 0, nysiis = 0, soundex = 0;
    bool known = false;
  };
  // The number of the text each field last held.
  struct Recent {
    NamePool::Id surname = NamePool::kEmpty, race = NamePool::kEmpty, birthplace = NamePool::kEmpty,
                 relationship = NamePool::kEmpty;
  };
  static constexpr NamePool::Id kNotYet = ~NamePool::Id{0};

  const Columns& columns_of(const YearColumns& y) {
    if (columns_for_ != &y) {
      columns_ = {find_column(y, "sex"),        find_column(y, "color"),
                  find_column(y, "birthplace"), find_column(y, "relationship"),
                  find_column(y, "birth_year"), find_column(y, "age")};
      columns_for_ = &y;
    }
    return columns_;
  }

  std::string_view value(const ExportColumn* c, const std::uint8_t* bytes) {
    return c ? column_value(bytes, *c, digits_) : std::string_view{};
  }

  NamePool::Id recent(NamePool::Id& last, std::string_view text) {
    if (names_.text(last) != text) last = names_.intern(text);
    return last;
  }

  NamePool::Id field(const YearColumns& columns, const std::uint8_t* header, HeaderField f) {
    return names_.intern(page_field(columns, header, f));
  }

  NamePool::Id written_page(const YearColumns& columns, const std::uint8_t* header) {
    for (HeaderField f :
         {HeaderField::sheet_no, HeaderField::written_page_no, HeaderField::printed_page_no}) {
      const std::string_view text = page_field(columns, header, f);
      if (!text.empty()) return names_.intern(text);
    }
    return NamePool::kEmpty;
  }

  // The text `make` makes of the pool's text `raw`, by its number.
  template <typename Make>
  NamePool::Id derived(std::vector<NamePool::Id>& made, NamePool::Id raw, Make make) {
    if (raw >= made.size()) made.resize(names_.size(), kNotYet);
    if (made[raw] == kNotYet) made[raw] = names_.intern(make(names_.text(raw)));
    return made[raw];
  }

  // A household's members mostly share the surname: the codes of the last
  // are at hand without a lookup among all the pool's texts.
  void surname_codes(NamePool::Id surname, LinkPerson& p) {
    if (surname != last_surname_) {
      last_surname_ = surname;
      last_codes_ = codes_of(surname);
    }
    p.plain_surname = last_codes_.plain;
    p.nysiis = last_codes_.nysiis;
    p.soundex = last_codes_.soundex;
  }

  const SurnameCodes& codes_of(NamePool::Id surname) {
    if (surname >= surnames_.size()) surnames_.resize(names_.size());
    SurnameCodes& codes = surnames_[surname];
    if (!codes.known) {
      const std::string plain = plain_name(names_.text(surname));
      char soundex[kSoundexSize] = {};
      soundex_code(plain.c_str(), soundex);
      codes = {names_.intern(plain), names_.intern(nysiis_code(plain)), names_.intern(soundex),
               true};
    }
    return codes;
  }

  // The first letter, in capitals: "M", "m", "Male" are one sex.
  static char sex_of(std::string_view text) {
    for (char c : text) {
      const char upper = static_cast<char>(c & ~0x20);
      if (upper >= 'A' && upper <= 'Z') return upper;
    }
    return 0;
  }

  static void birth_of(std::string_view born_text, std::string_view age_text, double census_day,
                       LinkPerson& p) {
    const int born = leading_number(born_text);
    const double age = age_in_years(age_text);
    if (born > 1700) {
      p.birth_year = born + 0.5;
      p.birth_year_known = true;
    } else if (age >= 0) {
      p.birth_year = census_day - age - 0.5;
      p.birth_year_known = true;
    }
  }

  // The run's first entry opens a household for now: whether it goes on
  // with the one before the run is settled when the runs are joined.
  void join_household(LinkPerson& p) {
    const bool opens = read_ == 1 || opens_household({names_, run_.pages, run_.people[read_ - 2]},
                                                     {names_, run_.pages, p});
    if (opens) ++run_.households;
    p.household = run_.households;
  }

  LinkRun& run_;
  NamePool& names_;
  std::size_t read_ = 0;  // the people written
  NumberDigits digits_;
  const YearColumns* columns_for_ = nullptr;
  Columns columns_{};
  Recent recent_;
  NamePool::Id last_surname_ = kNotYet;
  SurnameCodes last_codes_;
  std::vector<SurnameCodes> surnames_;
  std::vector<NamePool::Id> given_, plain_, place_;
};
}  // namespace

double age_in_years(std::string_view age) {
  const auto slash = age.find('/');
  if (slash != std::string_view::npos) {
    const int months = leading_number(age.substr(0, slash));
    return months < 0 ? -1 : months / 12.0;
  }
  return leading_number(age);
}

std::size_t count_link_entries(const LinkSources& sources, std::span<const LinkSourcePage> pages) {
  std::size_t entries = 0;
  for_each_database_stretch(
      sources, pages,
      [&](DatabaseReaders& readers, std::span<const CensusPageRef> refs, std::size_t) {
        for (const CensusPageRef& ref : refs) {
          if (year_columns(*ref.year).household) continue;
          const std::uint8_t* header = readers.headers.record(ref.header_no);
          const std::size_t count = page_entry_count(header);
          for (std::size_t slot = 0; slot < count; ++slot)
            entries += slot_at(header, slot) <= readers.db.person_count;
        }
      });
  return entries;
}

void read_link_run(const LinkSources& sources, std::span<const LinkSourcePage> pages,
                   LinkRun& run) {
  PageReader reader(run);
  for_each_database_stretch(
      sources, pages,
      [&](DatabaseReaders& readers, std::span<const CensusPageRef> refs, std::size_t first) {
        for (std::size_t i = 0; i < refs.size(); ++i) {
          prefetch_pages_ahead(readers.db, readers.headers, readers.persons, refs, i);
          reader.read_page(readers, refs[i], sources.first_number + pages[first + i].database);
        }
      });
}

bool opens_household(const HeldEntry& before, const HeldEntry& next) {
  const LinkPage& was = before.pages[before.person.page];
  const LinkPage& is = next.pages[next.person.page];
  if (was.database != is.database || was.year != is.year) return true;
  if (next.person.relationship != NamePool::kEmpty)
    return next.names.text(next.person.relationship).starts_with("HEAD");
  return was.header_no != is.header_no || !alike_surnames(before, next);
}
