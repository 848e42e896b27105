#include "link/link_people.h"

#include <charconv>
#include <iterator>
#include <string_view>

#include "export/common_columns.h"
#include "export/export_text.h"
#include "export/year_columns.h"
#include "link/nysiis.h"
#include "link/spelling.h"
#include "link/standard_names.h"
#include "store/ditto_mark.h"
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

bool is_blank_or_ditto(std::string_view surname) {
  return trimmed(surname).empty() || is_ditto_mark(surname);
}

// Two surnames one family may be written with: a household of a year that
// asked no relationship runs on past a surname misspelt.
bool alike_surnames(const LinkPeople& people, const LinkPerson& a, const LinkPerson& b) {
  if (a.plain_surname == b.plain_surname || a.nysiis == b.nysiis || a.soundex == b.soundex)
    return true;
  const std::string_view x = people.text(a.plain_surname), y = people.text(b.plain_surname);
  return one_letter_apart(x, y) || jaro_winkler(x, y) >= 0.85;
}

// What the linker makes of each text, worked out once for each text the
// pool holds and looked up by its number after.
class Reader {
 public:
  explicit Reader(LinkPeople& out) : out_(out) {}

  void read_page(const CensusPage& page, std::uint32_t database) {
    const Columns& c = columns_of(page);
    out_.pages.push_back({page.year.year, database, page.header_no, field(page, HeaderField::state),
                          field(page, HeaderField::county), field(page, HeaderField::district),
                          written_page(page)});
    const auto page_index = static_cast<std::uint32_t>(out_.pages.size() - 1);
    const double census_day = census_day_share(page.year);
    NamePool::Id surname = NamePool::kEmpty;  // the last one given, for a ditto
    for (const CensusEntry& entry : page.entries) {
      LinkPerson p;
      p.page = page_index;
      p.slot = static_cast<std::uint8_t>(entry.slot);
      const std::string_view stored = record_field(*entry.bytes, kPersonSurname);
      if (!is_blank_or_ditto(stored)) surname = out_.names.intern(stored);
      p.surname = surname;
      surname_codes(surname, p);
      p.given_names = out_.names.intern(record_field(*entry.bytes, kPersonOtherNames));
      p.given = derived(given_, p.given_names, standard_given_name);
      p.sex = sex_of(value(c.sex, entry));
      p.race = derived(plain_, out_.names.intern(value(c.race, entry)), plain_name);
      p.birthplace_text = out_.names.intern(trimmed(value(c.birthplace, entry)));
      p.birthplace = derived(place_, p.birthplace_text, standard_birthplace);
      p.relationship = derived(plain_, out_.names.intern(value(c.relationship, entry)), plain_name);
      p.age_text = out_.names.intern(trimmed(value(c.age, entry)));
      birth_of(value(c.birth_year, entry), out_.names.text(p.age_text), page.year.year + census_day,
               p);
      join_household(p, database);
      out_.people.push_back(p);
    }
  }

 private:
  struct Columns {
    const ExportColumn *sex, *race, *birthplace, *relationship, *birth_year, *age;
  };
  struct SurnameCodes {
    NamePool::Id plain = 0, nysiis = 0, soundex = 0;
    bool known = false;
  };
  static constexpr NamePool::Id kNotYet = ~NamePool::Id{0};

  const Columns& columns_of(const CensusPage& page) {
    if (columns_for_ != &page.columns) {
      const YearColumns& y = page.columns;
      columns_ = {find_column(y, "sex"),        find_column(y, "color"),
                  find_column(y, "birthplace"), find_column(y, "relationship"),
                  find_column(y, "birth_year"), find_column(y, "age")};
      columns_for_ = &page.columns;
    }
    return columns_;
  }

  std::string_view value(const ExportColumn* c, const CensusEntry& entry) {
    return c ? column_value(*entry.bytes, *c, digits_) : std::string_view{};
  }

  NamePool::Id field(const CensusPage& page, HeaderField f) {
    return out_.names.intern(page_field(page, f));
  }

  NamePool::Id written_page(const CensusPage& page) {
    for (HeaderField f :
         {HeaderField::sheet_no, HeaderField::written_page_no, HeaderField::printed_page_no}) {
      const std::string_view text = page_field(page, f);
      if (!text.empty()) return out_.names.intern(text);
    }
    return NamePool::kEmpty;
  }

  // The text `make` makes of the pool's text `raw`, by its number.
  template <typename Make>
  NamePool::Id derived(std::vector<NamePool::Id>& made, NamePool::Id raw, Make make) {
    if (raw >= made.size()) made.resize(out_.names.size(), kNotYet);
    if (made[raw] == kNotYet) made[raw] = out_.names.intern(make(out_.names.text(raw)));
    return made[raw];
  }

  void surname_codes(NamePool::Id surname, LinkPerson& p) {
    if (surname >= surnames_.size()) surnames_.resize(out_.names.size());
    SurnameCodes& codes = surnames_[surname];
    if (!codes.known) {
      const std::string plain = plain_name(out_.names.text(surname));
      char soundex[kSoundexSize] = {};
      soundex_code(plain.c_str(), soundex);
      codes = {out_.names.intern(plain), out_.names.intern(nysiis_code(plain)),
               out_.names.intern(soundex), true};
    }
    p.plain_surname = codes.plain;
    p.nysiis = codes.nysiis;
    p.soundex = codes.soundex;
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

  // The head of a household opens it; a year that asked no relationship
  // starts one where the surname changes.
  void join_household(LinkPerson& p, std::uint32_t database) {
    const LinkPerson* before = out_.people.empty() ? nullptr : &out_.people.back();
    bool opens = !before || out_.pages[before->page].database != database ||
                 out_.pages[before->page].year != out_.pages[p.page].year;
    if (!opens && p.relationship != NamePool::kEmpty) {
      opens = out_.names.text(p.relationship).starts_with("HEAD");
    } else if (!opens) {
      opens = out_.pages[before->page].header_no != out_.pages[p.page].header_no ||
              !alike_surnames(out_, p, *before);
    }
    if (opens) ++out_.households;
    p.household = out_.households;
  }

  LinkPeople& out_;
  NumberDigits digits_;
  const YearColumns* columns_for_ = nullptr;
  Columns columns_{};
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

void read_link_people(const ExportDatabase& db, std::uint32_t database, LinkPeople& out) {
  Reader reader(out);
  for_each_census_page(db, 0, [&](const CensusPage& page) {
    if (!page.columns.household) reader.read_page(page, database);
    return true;
  });
}
