/*
 * Plays out the lives of a county's households from one census year to the next and writes the
 * chosen years as database folders, along with a key to the simulated person behind each entry.
 * simulate_censuses drives it: World::found makes the first families, live and enumerate then
 * alternate, and write_census turns an enumeration into a header file and a person file. People
 * are known by id, their index in World's list, and Written carries that id through to the result.
 * One random generator serves every draw, so adding, removing or reordering a draw changes what is
 * simulated after it.
 */
#include "census_simulation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string_view>

#include "export/year_columns.h"
#include "schedules/census_years.h"
#include "store/database_file.h"
#include "store/header_field.h"
#include "store/header_record.h"
#include "store/person_layout.h"
#include "store/person_record.h"
#include "store/soundex.h"

namespace {
// There is no 1890, so the step from 1880 to 1900 spans twenty years; live() scales its chances by
// the length of the step.
constexpr std::array<int, 7> kYears = {1850, 1860, 1870, 1880, 1900, 1910, 1920};

// Given names with the weights of their frequency: a few very common, as
// they were.
struct Name {
  std::string_view name;
  int weight;
  // Three entries, since write() picks one with random_() % 3. A repeated entry is twice as likely
  // to be picked, and one equal to the name changes nothing.
  std::array<std::string_view, 3> variants;  // as enumerators also wrote it
};
// Person::given indexes this table for men and kWomen for women. The weights are relative: here
// they add up to 484, so about 80 men in 484 are John.
constexpr std::array<Name, 20> kMen = {{
    {"John", 80, {"Jno", "Jack", "J"}},        {"William", 70, {"Wm", "Will", "Bill"}},
    {"James", 50, {"Jas", "Jim", "J"}},        {"George", 40, {"Geo", "G", "Geo"}},
    {"Charles", 35, {"Chas", "Charley", "C"}}, {"Thomas", 35, {"Thos", "Tom", "T"}},
    {"Henry", 30, {"Hy", "Harry", "H"}},       {"Joseph", 25, {"Jos", "Joe", "J"}},
    {"Samuel", 20, {"Saml", "Sam", "S"}},      {"Robert", 20, {"Robt", "Bob", "R"}},
    {"Edward", 15, {"Edw", "Ed", "Ned"}},      {"Daniel", 12, {"Danl", "Dan", "D"}},
    {"Benjamin", 10, {"Benj", "Ben", "B"}},    {"Frederick", 8, {"Fred", "Fredk", "F"}},
    {"Richard", 8, {"Richd", "Dick", "R"}},    {"Andrew", 6, {"Andw", "Andy", "A"}},
    {"Peter", 6, {"P", "Peter", "P"}},         {"Patrick", 5, {"Pat", "Patk", "P"}},
    {"Michael", 5, {"Mike", "Michl", "M"}},    {"Alexander", 4, {"Alex", "Alex", "A"}},
}};
constexpr std::array<Name, 20> kWomen = {{
    {"Mary", 90, {"Polly", "Mamie", "M"}},
    {"Sarah", 40, {"Sally", "Sadie", "S"}},
    {"Elizabeth", 40, {"Lizzie", "Eliza", "Betsy"}},
    {"Margaret", 30, {"Maggie", "Peggy", "M"}},
    {"Martha", 20, {"Mattie", "Patsy", "M"}},
    {"Catherine", 18, {"Kate", "Katie", "C"}},
    {"Ellen", 15, {"Nellie", "Nell", "E"}},
    {"Anna", 15, {"Annie", "Anna", "A"}},
    {"Emma", 12, {"E", "Emma", "E"}},
    {"Harriet", 10, {"Hattie", "H", "H"}},
    {"Susan", 10, {"Susie", "S", "S"}},
    {"Jane", 10, {"J", "Jane", "J"}},
    {"Nancy", 8, {"N", "Nancy", "N"}},
    {"Alice", 8, {"A", "Alice", "A"}},
    {"Julia", 6, {"J", "Julia", "J"}},
    {"Charlotte", 5, {"Lottie", "C", "C"}},
    {"Matilda", 5, {"Tillie", "M", "M"}},
    {"Rebecca", 5, {"Becky", "R", "R"}},
    {"Abigail", 4, {"Abby", "A", "A"}},
    {"Louisa", 4, {"L", "Louisa", "L"}},
}};

// The commonest surnames, each shared by many families as they were, and
// made-up ones for the rest: most families' names are rare.
constexpr std::array<std::string_view, 40> kCommonSurnames = {
    "SMITH",    "JOHNSON", "BROWN",  "MILLER",  "DAVIS",    "WILSON",   "ANDERSON", "TAYLOR",
    "THOMAS",   "MOORE",   "MARTIN", "JACKSON", "WHITE",    "HARRIS",   "CLARK",    "LEWIS",
    "ROBINSON", "WALKER",  "YOUNG",  "ALLEN",   "KING",     "WRIGHT",   "SCOTT",    "GREEN",
    "BAKER",    "ADAMS",   "NELSON", "HILL",    "CAMPBELL", "MITCHELL", "ROBERTS",  "CARTER",
    "PHILLIPS", "EVANS",   "TURNER", "PARKER",  "COLLINS",  "EDWARDS",  "STEWART",  "MORRIS"};
constexpr std::string_view kConsonants = "BCDFGHKLMNPRSTVWZ";
constexpr std::string_view kVowels = "AEIOU";
// Birthplaces with the other ways they were written.
struct Place {
  std::string_view code;
  std::array<std::string_view, 2> written;
};
// The order matters: pick_place() draws the first seven as one group and the last three as
// another, and children are given index 0, IL.
constexpr std::array<Place, 10> kPlaces = {{
    {"IL", {"Ill", "Illinois"}},
    {"OH", {"Ohio", "O"}},
    {"NY", {"N.Y.", "New York"}},
    {"PA", {"Penn", "Penna"}},
    {"KY", {"Ky", "Kentucky"}},
    {"IN", {"Ind", "Indiana"}},
    {"VA", {"Va", "Virginia"}},
    {"IRELAND", {"Irel", "Ire"}},
    {"GERMANY", {"Ger", "Prussia"}},
    {"ENGLAND", {"Eng", "England"}},
}};

struct Person {
  char sex;
  // A year with its fraction, so that ages can be taken at a point within the census year.
  double born;
  std::size_t given;  // into kMen or kWomen
  std::string surname;
  std::size_t birthplace;  // into kPlaces
  bool alive = true;
};

struct Household {
  // Ids into World's people. Position is what marks head and wife, so erasing a member moves those
  // behind it up.
  std::vector<int> members;  // head first, then wife, then children
  bool present = true;       // not moved away
};

class World {
 public:
  // The same seed repeats the same world with the same standard library; the standard fixes the
  // output of mt19937 but not how the distributions and shuffle use it.
  explicit World(unsigned seed) : random_(seed) {}

  void found(int households) {
    for (int h = 0; h < households; ++h) {
      const std::string surname = new_surname();
      const std::size_t place = pick_place();
      Household family;
      // 1850.4 is the moment of counting, as year + 0.4 is in write(), so heads are 22 to 55 years
      // old at the first census.
      const double head_born = 1850.4 - uniform(22, 55);
      family.members.push_back(add_person('M', head_born, surname, place));
      if (chance(0.9)) {
        family.members.push_back(add_person('F', head_born + uniform(-3, 8), surname, place));
        const int children = static_cast<int>(uniform(0, 7));
        for (int c = 0; c < children; ++c) {
          const double born = 1850.4 - uniform(0, 18);
          // Drops children born before the head was 18. With a head born in 1826.4, a child must
          // be born after 1844.4, so under six years old in 1850.
          if (born > head_born + 18) {
            const int child = add_person(chance(0.5) ? 'M' : 'F', born, surname, 0);
            name_apart(child, family);
            family.members.push_back(child);
          }
        }
      }
      households_.push_back(family);
    }
  }

  // The years between two censuses lived.
  void live(int from, int to) {
    // 1 for ten years and 2 for 1880 to 1900, which doubles the chances below.
    const double decades = (to - from) / 10.0;
    for (Person& p : people_) {
      const double age = from - p.born;
      // The chance of dying per decade, by age at the start of the step. Over 1880 to 1900 the
      // last one becomes 1.1, above any draw, so nobody aged 70 or more in 1880 lives to 1900.
      const double death = age < 5 ? 0.12 : age < 50 ? 0.07 : age < 70 ? 0.22 : 0.55;
      if (p.alive && chance(death * decades)) p.alive = false;
    }
    std::vector<int> grooms, brides;
    const std::size_t existing = households_.size();
    for (std::size_t h = 0; h < existing; ++h) {
      Household& family = households_[h];
      if (!family.present) continue;
      // A family that moves away still goes through the rest of this step, so its grown children
      // can marry here; from the next step on it is skipped.
      if (chance(0.06 * decades)) family.present = false;
      // The dead go before the two calls below, which tell parents from children by position.
      std::erase_if(family.members, [&](int id) { return !people_[id].alive; });
      if (family.members.empty()) continue;
      // Births come before departures: over the twenty years to 1900, a child born in 1880.7 is
      // 19.3 at the end and may already leave home.
      have_children(family, from, to);
      leave_home(family, to, grooms, brides);
    }
    // Kept until after the loop because it appends to households_, which could leave `family`
    // dangling, and because brides and grooms are gathered from every household first.
    marry(grooms, brides, to);
  }

  // What the enumerator wrote for each person of each household present.
  struct Written {
    int person;
    std::string surname, given, age, birthplace, relationship, birth_year;
  };
  // Changes no person or household, but its draws advance the generator that live() goes on using.
  std::vector<std::vector<Written>> enumerate(int year) {
    std::vector<std::vector<Written>> written;
    for (const Household& family : households_) {
      if (!family.present || family.members.empty() || chance(0.03)) continue;
      std::vector<Written> household;
      for (std::size_t k = 0; k < family.members.size(); ++k) {
        const int id = family.members[k];
        // k is the place in the household, not among those written, so a wife is still written as
        // the wife when the enumerator misses her husband.
        if (people_[id].alive && !chance(0.03)) household.push_back(write(id, k, family, year));
      }
      if (!household.empty()) written.push_back(std::move(household));
    }
    return written;
  }

  const std::vector<Person>& people() const { return people_; }

 private:
  bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(random_) < p; }
  double uniform(double a, double b) { return std::uniform_real_distribution<>(a, b)(random_); }

  // About a third of the calls give a common surname. The rest build two or three consonant and
  // vowel pairs and a closing consonant, five or seven letters such as DOLAN. Nothing keeps two
  // families from getting the same name.
  std::string new_surname() {
    if (chance(0.35)) return std::string(kCommonSurnames[random_() % kCommonSurnames.size()]);
    std::string name;
    const int syllables = 2 + static_cast<int>(random_() % 2);
    for (int k = 0; k < syllables; ++k) {
      name += kConsonants[random_() % kConsonants.size()];
      name += kVowels[random_() % kVowels.size()];
    }
    name += kConsonants[random_() % kConsonants.size()];
    return name;
  }
  std::size_t pick_place() { return chance(0.75) ? random_() % 7 : 7 + random_() % 3; }
  template <std::size_t N>
  std::size_t weighted(const std::array<Name, N>& names) {
    // Walks the table, taking each weight off a number drawn below the total, until it falls below
    // zero. In kMen a draw of 100 leaves 20 after John's 80 and goes negative at William's 70,
    // giving index 1.
    int total = 0;
    for (const Name& n : names) total += n.weight;
    int at = static_cast<int>(random_() % static_cast<unsigned>(total));
    for (std::size_t i = 0; i < N; ++i) {
      if ((at -= names[i].weight) < 0) return i;
    }
    return 0;
  }

  int add_person(char sex, double born, const std::string& surname, std::size_t place) {
    // The new Person holds its own copy of the surname before people_ grows, so `surname` may
    // refer into people_, as it does from have_children. Other references into people_ may dangle
    // after this call.
    people_.push_back({sex, born, sex == 'M' ? weighted(kMen) : weighted(kWomen), surname, place});
    return static_cast<int>(people_.size()) - 1;
  }

  void have_children(Household& family, int from, int to) {
    // Needs a woman in second place, whose age decides the births.
    if (family.members.size() < 2 || people_[family.members[1]].sex != 'F') return;
    // Copied: adding a child may move the people.
    const double mother_born = people_[family.members[1]].born;
    // One chance every two years while the mother is 18 to 44. For a mother born in 1832, the step
    // from 1850 to 1860 gives five chances, at ages 18 to 26. A birth falls at most two years
    // after its draw, so not beyond `to` when the step is an even number of years.
    for (int year = from; year < to; year += 2) {
      const double age = year - mother_born;
      if (age < 18 || age > 44 || !chance(0.45)) continue;
      const int child = add_person(chance(0.5) ? 'M' : 'F', year + uniform(0.5, 2.0),
                                   people_[family.members[0]].surname, 0);
      name_apart(child, family);
      family.members.push_back(child);
    }
  }

  // Parents did not give two living children one name.
  void name_apart(int child, const Household& family) {
    Person& p = people_[static_cast<std::size_t>(child)];
    // The members include the parents, so a son also avoids his living father's name. Children who
    // have left home no longer count.
    const auto taken = [&] {
      return std::any_of(family.members.begin(), family.members.end(), [&](int other) {
        const Person& o = people_[static_cast<std::size_t>(other)];
        return other != child && o.alive && o.sex == p.sex && o.given == p.given;
      });
    };
    // Gives up after eight redraws and lets a shared name stand, so the loop ends however many
    // names are taken.
    for (int tries = 0; tries < 8 && taken(); ++tries) {
      p.given = p.sex == 'M' ? weighted(kMen) : weighted(kWomen);
    }
  }

  void leave_home(Household& family, int to, std::vector<int>& grooms, std::vector<int>& brides) {
    // Starts behind the first two places, whose holders stay. After an erase the next child has
    // moved into place k, so k advances only when nobody leaves.
    for (std::size_t k = 2; k < family.members.size();) {
      const Person& child = people_[family.members[k]];
      const double age = to - child.born;
      if (age >= 19 && chance(0.6)) {
        (child.sex == 'M' ? grooms : brides).push_back(family.members[k]);
        family.members.erase(family.members.begin() + static_cast<std::ptrdiff_t>(k));
      } else {
        ++k;
      }
    }
  }

  // Each groom founds a household with a bride (one who left home, or one
  // from outside); a bride who finds none leaves the county.
  void marry(std::vector<int>& grooms, std::vector<int>& brides, int year) {
    // Shuffled so that brides are not matched in the order of the households they came from.
    std::shuffle(brides.begin(), brides.end(), random_);
    for (int groom : grooms) {
      int bride;
      if (!brides.empty()) {
        bride = brides.back();
        brides.pop_back();
      } else {
        bride = add_person('F', people_[groom].born + uniform(-1, 5), new_surname(), pick_place());
      }
      // Overwrites the surname she had, so later censuses write her under her husband's and her
      // earlier one is not kept.
      people_[bride].surname = people_[groom].surname;
      Household family;
      family.members = {groom, bride};
      // Treats the couple as together for the last six years: for 1860 the chances of a birth fall
      // in 1854, 1856 and 1858.
      have_children(family, year - 6, year);
      households_.push_back(family);
    }
  }

  std::string noisy_letters(std::string text, double p) {
    if (text.size() > 2 && chance(p)) {
      // The first letter is left alone, and the letter drawn may happen to be the one already
      // there.
      text[1 + random_() % (text.size() - 1)] = static_cast<char>('A' + random_() % 26);
    }
    return text;
  }

  Written write(int id, std::size_t place_in_household, const Household& family, int year) {
    const Person& p = people_[id];
    Written w;
    w.person = id;
    std::string surname = p.surname;
    // Puts an E before the last letter: CLARK becomes CLAREK.
    if (chance(0.04) && surname.size() > 3) surname.insert(surname.size() - 1, "E");
    w.surname = noisy_letters(surname, 0.02);
    const Name& name = (p.sex == 'M' ? kMen : kWomen)[p.given];
    w.given = std::string(chance(0.15) ? name.variants[random_() % 3] : name.name);
    const int true_age = static_cast<int>(year + 0.4 - p.born);
    int age = true_age;
    // Rounds to the nearest multiple of five: 37 gives 39 / 5 * 5 = 35 and 38 gives 40. The shifts
    // below may still move a rounded age by up to three years.
    if (true_age >= 20 && chance(0.25)) age = (true_age + 2) / 5 * 5;
    if (chance(0.2)) age += chance(0.5) ? 1 : -1;
    if (chance(0.04)) age += chance(0.5) ? 2 : -2;
    w.age = std::to_string(std::max(0, age));
    // Infants are written in months, drawn at random rather than worked out from the birth; this
    // replaces whatever the steps above made of the age.
    if (true_age == 0) w.age = std::to_string(1 + random_() % 11) + "/12";
    const Place& place = kPlaces[p.birthplace];
    w.birthplace = std::string(chance(0.25) ? place.written[random_() % 2] : place.code);
    if (chance(0.03)) w.birthplace = std::string(kPlaces[random_() % 7].code);
    // Whoever stands first is the head, man or woman. Second place alone does not make a wife: the
    // first must be a man and she must be over 14, otherwise she is written as a daughter.
    w.relationship = place_in_household == 0 ? "Head"
                     : p.sex == 'F' && place_in_household == 1 && family.members.size() > 1 &&
                             people_[family.members[0]].sex == 'M' && p.born < year - 14
                         ? "Wife"
                     : p.sex == 'M' ? "Son"
                                    : "Dau";
    // Taken from the true birth, not from the written age, so the two can disagree.
    w.birth_year = std::to_string(static_cast<int>(p.born) + (chance(0.1) ? 1 : 0));
    return w;
  }

  std::mt19937 random_;
  // Grows but never shrinks: the dead stay, so an id keeps naming the same person through all the
  // years.
  std::vector<Person> people_;
  std::vector<Household> households_;
};

// Pads with spaces and ends with a NUL in the last byte, cutting text that is too long: a
// five-byte field given "IL" holds "IL", two spaces and the NUL. The field must have at least one
// byte.
void put_text(std::span<char> field, std::string_view text) {
  const std::size_t width = field.size() - 1;
  std::fill(field.begin(), field.end() - 1, ' ');
  std::memcpy(field.data(), text.data(), std::min(width, text.size()));
  field.back() = '\0';
}

void put_column(PersonRecord& p, const YearColumns& columns, std::string_view name,
                std::string_view text) {
  const ExportColumn* c = find_column(columns, name);
  // A column this census year does not have is passed over, so the caller can offer the same
  // values for every year.
  if (!c) return;
  put_text(
      std::span<char>(p.details.data() + (c->place.offset - kPersonDetails.offset), c->place.size),
      text);
}

template <typename Bytes>
void append(std::ofstream& out, const Bytes& bytes) {
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// One census year's households as a database: a page holds what fits of
// its 24 slots, a household never split; or, with `full_pages`, 24 entries
// on each of at most that many pages.
void write_census(const std::string& directory, std::size_t database, const CensusYear& year,
                  const std::vector<std::vector<World::Written>>& households, int full_pages,
                  SimulatedCensuses& out) {
  std::ofstream headers(header_file_path(directory), std::ios::binary);
  std::ofstream persons(person_file_path(directory), std::ios::binary);
  // The empty header takes number 1, so the first page is header_no 2, and a header_no of 1 means
  // that no page has been started.
  append(headers, encode_header(empty_header()));
  const YearColumns& columns = year_columns(year);
  std::uint32_t next_record = 1;
  std::uint16_t header_no = 1;
  HeaderRecord page{};
  // Starts as if a page were full, so the first entry opens one.
  std::size_t used = kPersonSlotCount;
  int page_no = 0;
  // A header is written only when its page is finished, because its slots are filled in as the
  // entries are written.
  const auto close_page = [&] {
    if (header_no > 1) append(headers, encode_header(page));
  };
  const auto new_page = [&] {
    close_page();
    page = HeaderRecord{};
    const std::string y = std::to_string(year.year);
    std::memcpy(page.year, y.c_str(), y.size() + 1);
    put_text(header_field(page, HeaderField::state), "IL");
    put_text(header_field(page, HeaderField::county), "Adams");
    const std::string number = std::to_string(++page_no);
    for (HeaderField f :
         {HeaderField::printed_page_no, HeaderField::written_page_no, HeaderField::sheet_no}) {
      put_text(header_field(page, f), number);
    }
    ++header_no;
    used = 0;
  };
  for (const auto& household : households) {
    // With 20 slots used, a household of five would need 25, so it starts a new page and four
    // slots stay empty. One larger than a page still runs on through the check below.
    if (full_pages == 0 && used + household.size() > kPersonSlotCount) new_page();
    for (const World::Written& w : household) {
      if (used == kPersonSlotCount) {
        // Leaves just this household, but `used` stays at the limit, so later households stop at
        // their first entry too. With full_pages 0 a page is already open here and page_no is at
        // least 1, so this does not stop the writing.
        if (page_no == full_pages) break;
        new_page();
      }
      PersonRecord p{};
      p.header_no = header_no;
      put_text(p.surname, w.surname);
      put_text(p.other_names, w.given);
      // Works from the surname field, so it has to follow the put_text that fills it.
      soundex_code(p.surname, p.soundex);
      const char sex[2] = {out.sex[static_cast<std::size_t>(w.person)], '\0'};
      put_column(p, columns, "sex", sex);
      put_column(p, columns, "color", "W");
      put_column(p, columns, "age", w.age);
      put_column(p, columns, "birthplace", w.birthplace);
      put_column(p, columns, "relationship", w.relationship);
      put_column(p, columns, "birth_year", w.birth_year);
      append(persons, encode_person(p));
      page.person_slots[used] = next_record++;
      // Slots are counted from 1 in the key, though person_slots is indexed from 0.
      out.person[{database, header_no, used + 1}] = w.person;
      ++used;
    }
  }
  close_page();
}
}  // namespace

SimulatedCensuses simulate_censuses(const std::string& root, const SimulationOptions& options) {
  World world(options.seed);
  world.found(options.households);
  SimulatedCensuses out;
  const auto written = [&](int year) {
    return options.years.empty() ||
           std::find(options.years.begin(), options.years.end(), year) != options.years.end();
  };
  for (std::size_t i = 0; i < kYears.size(); ++i) {
    if (i > 0) world.live(kYears[i - 1], kYears[i]);
    // Enumerated in every year, written or not, so that the world lives
    // the same whichever years are written.
    const auto enumerated = world.enumerate(kYears[i]);
    if (!written(kYears[i])) continue;
    // Rebuilt before write_census, which looks up each entry's sex by id. Ids do not change, so
    // the latest list also serves the years written earlier.
    out.sex.clear();
    for (const Person& p : world.people()) out.sex.push_back(p.sex);
    const std::string directory = root + "/C" + std::to_string(kYears[i]);
    std::filesystem::create_directories(directory);
    // The number of directories so far is this database's index in the key, so the directory is
    // added only after the call.
    write_census(directory, out.directories.size(), *find_census_year(kYears[i]), enumerated,
                 options.full_pages, out);
    out.years.push_back(kYears[i]);
    out.directories.push_back(directory);
  }
  return out;
}
