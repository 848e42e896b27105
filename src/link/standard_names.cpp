/*
 * Reduces names and birthplaces to one comparable spelling in two steps: the text is stripped to
 * plain capitals, then looked up whole in a fixed table of aliases. The order matters, because the
 * table keys are themselves plain text and match only exactly. Whatever the tables do not know
 * comes back as its plain text, never as an error. Birthplaces get a further step that completes
 * names cut short. Nothing is kept between calls.
 */
#include "link/standard_names.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "text/cp437_letters.h"

namespace {
using Alias = std::pair<std::string_view, std::string_view>;

// Abbreviations and nicknames of the nineteenth century's given names.
constexpr auto kGivenNames = std::to_array<Alias>({
    {"WM", "WILLIAM"},         {"WILL", "WILLIAM"},     {"WILLIE", "WILLIAM"},
    {"BILL", "WILLIAM"},       {"BILLY", "WILLIAM"},    {"JNO", "JOHN"},
    {"JACK", "JOHN"},          {"JOHNNIE", "JOHN"},     {"JOHNNY", "JOHN"},
    {"CHAS", "CHARLES"},       {"CHARLEY", "CHARLES"},  {"CHARLIE", "CHARLES"},
    {"GEO", "GEORGE"},         {"THOS", "THOMAS"},      {"TOM", "THOMAS"},
    {"TOMMY", "THOMAS"},       {"JAS", "JAMES"},        {"JIM", "JAMES"},
    {"JIMMIE", "JAMES"},       {"JAMIE", "JAMES"},      {"SAML", "SAMUEL"},
    {"SAM", "SAMUEL"},         {"BENJ", "BENJAMIN"},    {"BEN", "BENJAMIN"},
    {"DANL", "DANIEL"},        {"DAN", "DANIEL"},       {"EDW", "EDWARD"},
    {"ED", "EDWARD"},          {"EDDIE", "EDWARD"},     {"NED", "EDWARD"},
    {"HY", "HENRY"},           {"HARRY", "HENRY"},      {"HENRI", "HENRY"},
    {"JOS", "JOSEPH"},         {"JOE", "JOSEPH"},       {"ROBT", "ROBERT"},
    {"BOB", "ROBERT"},         {"ROB", "ROBERT"},       {"RICHD", "RICHARD"},
    {"DICK", "RICHARD"},       {"FRED", "FREDERICK"},   {"FREDK", "FREDERICK"},
    {"FREDERIC", "FREDERICK"}, {"ALEX", "ALEXANDER"},   {"ANDW", "ANDREW"},
    {"ANDY", "ANDREW"},        {"NATHL", "NATHANIEL"},  {"NAT", "NATHANIEL"},
    {"ABE", "ABRAHAM"},        {"MICHL", "MICHAEL"},    {"MIKE", "MICHAEL"},
    {"PAT", "PATRICK"},        {"PATK", "PATRICK"},     {"ZACH", "ZACHARIAH"},
    {"MAGGIE", "MARGARET"},    {"PEGGY", "MARGARET"},   {"MEG", "MARGARET"},
    {"MARGT", "MARGARET"},     {"LIZZIE", "ELIZABETH"}, {"LIZZY", "ELIZABETH"},
    {"ELIZA", "ELIZABETH"},    {"BETSY", "ELIZABETH"},  {"BETSEY", "ELIZABETH"},
    {"BESSIE", "ELIZABETH"},   {"BETH", "ELIZABETH"},   {"ELIZ", "ELIZABETH"},
    {"POLLY", "MARY"},         {"MOLLY", "MARY"},       {"MAMIE", "MARY"},
    {"MAY", "MARY"},           {"SALLY", "SARAH"},      {"SADIE", "SARAH"},
    {"PATSY", "MARTHA"},       {"MATTIE", "MARTHA"},    {"KATE", "CATHERINE"},
    {"KATIE", "CATHERINE"},    {"KITTY", "CATHERINE"},  {"CATH", "CATHERINE"},
    {"HATTIE", "HARRIET"},     {"NELLIE", "ELLEN"},     {"NELL", "ELLEN"},
    {"LOTTIE", "CHARLOTTE"},   {"TILLIE", "MATILDA"},   {"ABBY", "ABIGAIL"},
    {"BECKY", "REBECCA"},      {"SUSIE", "SUSAN"},      {"ANNIE", "ANNA"},
});

// The states and territories as the census years wrote them, and the
// abbreviations beside their postal codes.
constexpr auto kPlaces = std::to_array<Alias>({
    {"ALABAMA", "AL"},
    {"ALA", "AL"},
    {"ARKANSAS", "AR"},
    {"ARK", "AR"},
    {"CALIFORNIA", "CA"},
    {"CAL", "CA"},
    {"CALIF", "CA"},
    {"CONNECTICUT", "CT"},
    {"CONN", "CT"},
    {"CT", "CT"},
    {"DELAWARE", "DE"},
    {"DEL", "DE"},
    {"FLORIDA", "FL"},
    {"FLA", "FL"},
    {"GEORGIA", "GA"},
    {"GA", "GA"},
    {"ILLINOIS", "IL"},
    {"ILL", "IL"},
    {"INDIANA", "IN"},
    {"IND", "IN"},
    {"IOWA", "IA"},
    {"IA", "IA"},
    {"KANSAS", "KS"},
    {"KAN", "KS"},
    {"KENTUCKY", "KY"},
    {"KY", "KY"},
    {"LOUISIANA", "LA"},
    {"LA", "LA"},
    {"MAINE", "ME"},
    {"ME", "ME"},
    {"MARYLAND", "MD"},
    {"MD", "MD"},
    {"MASSACHUSETTS", "MA"},
    {"MASS", "MA"},
    {"MICHIGAN", "MI"},
    {"MICH", "MI"},
    {"MINNESOTA", "MN"},
    {"MINN", "MN"},
    {"MISSISSIPPI", "MS"},
    {"MISS", "MS"},
    {"MISSOURI", "MO"},
    {"MO", "MO"},
    {"NEW HAMPSHIRE", "NH"},
    {"NH", "NH"},
    {"NEW JERSEY", "NJ"},
    {"NJ", "NJ"},
    {"NEW YORK", "NY"},
    {"NY", "NY"},
    {"NORTH CAROLINA", "NC"},
    {"NC", "NC"},
    {"N CAROLINA", "NC"},
    {"OHIO", "OH"},
    {"O", "OH"},
    {"OH", "OH"},
    {"PENNSYLVANIA", "PA"},
    {"PENN", "PA"},
    {"PENNA", "PA"},
    {"PA", "PA"},
    {"RHODE ISLAND", "RI"},
    {"RI", "RI"},
    {"SOUTH CAROLINA", "SC"},
    {"SC", "SC"},
    {"S CAROLINA", "SC"},
    {"TENNESSEE", "TN"},
    {"TENN", "TN"},
    {"TEXAS", "TX"},
    {"TEX", "TX"},
    {"VERMONT", "VT"},
    {"VT", "VT"},
    {"VIRGINIA", "VA"},
    {"VA", "VA"},
    {"WEST VIRGINIA", "WV"},
    {"W VA", "WV"},
    {"WISCONSIN", "WI"},
    {"WIS", "WI"},
    {"DISTRICT OF COLUMBIA", "DC"},
    {"DC", "DC"},
    {"IRELAND", "IRELAND"},
    {"IREL", "IRELAND"},
    {"IRE", "IRELAND"},
    {"IRL", "IRELAND"},
    {"GERMANY", "GERMANY"},
    {"GER", "GERMANY"},
    {"GERM", "GERMANY"},
    {"PRUSSIA", "GERMANY"},
    {"BAVARIA", "GERMANY"},
    {"ENGLAND", "ENGLAND"},
    {"ENG", "ENGLAND"},
    {"SCOTLAND", "SCOTLAND"},
    {"SCOT", "SCOTLAND"},
    {"WALES", "WALES"},
    {"FRANCE", "FRANCE"},
    {"FR", "FRANCE"},
    {"CANADA", "CANADA"},
    {"CAN", "CANADA"},
    {"NORWAY", "NORWAY"},
    {"NOR", "NORWAY"},
    {"SWEDEN", "SWEDEN"},
    {"SWED", "SWEDEN"},
    {"HOLLAND", "HOLLAND"},
    {"SWITZERLAND", "SWITZERLAND"},
    {"SWITZ", "SWITZERLAND"},
    {"ITALY", "ITALY"},
    {"IT", "ITALY"},
    {"POLAND", "POLAND"},
    {"RUSSIA", "RUSSIA"},
    {"BOHEMIA", "BOHEMIA"},
    {"AUSTRIA", "AUSTRIA"},
    {"DENMARK", "DENMARK"},
    {"MEXICO", "MEXICO"},
});

// Looks for the whole name, never a part of it, and follows one alias only. The result views
// either the table or the caller's own `name`, so it must be copied before that text goes away.
std::string_view looked_up(std::string_view name, std::span<const Alias> aliases) {
  const auto found =
      std::find_if(aliases.begin(), aliases.end(), [&](const Alias& a) { return a.first == name; });
  // A miss returns the name itself, and standard_birthplace relies on this to tell whether the
  // lookup changed anything.
  return found == aliases.end() ? name : found->second;
}
}  // namespace

namespace {
// The text's folded letters, and its digits where they count, with single
// spaces between words.
std::string plain_text(std::string_view text, bool digits) {
  std::string plain;
  for (char upper : fold_letters(text)) {
    // Tested after folding, so a letter that does not fold to A to Z is dropped like punctuation.
    // What is dropped leaves no gap: "N.Y." becomes "NY", but "N. Y." becomes "N Y".
    if ((upper >= 'A' && upper <= 'Z') || (digits && upper >= '0' && upper <= '9')) {
      plain += upper;
    } else if (upper == ' ' && !plain.empty() && plain.back() != ' ') {
      plain += ' ';
    }
  }
  // Spaces are never doubled above, so at most one is left at the end. Text without a letter or
  // counted digit gives an empty string.
  if (!plain.empty() && plain.back() == ' ') plain.pop_back();
  return plain;
}
}  // namespace

// Digits vanish without a space, so "WARD 4" and "WARD 5" both become "WARD"; use plain_place
// where numbers tell things apart.
std::string plain_name(std::string_view text) {
  return plain_text(text, false);
}

std::string plain_place(std::string_view text) {
  return plain_text(text, true);
}

// Later given names are ignored: "Wm. Henry" becomes "WM HENRY", then "WM", then "WILLIAM". Empty
// input gives an empty result.
std::string standard_given_name(std::string_view given_names) {
  const std::string plain = plain_name(given_names);
  // Without a space, find gives npos and substr takes the whole name. `first` must be a variable
  // of its own, since the view looked up may point into it until the return copies it.
  const std::string first = plain.substr(0, plain.find(' '));
  return std::string(looked_up(first, kGivenNames));
}

// The exact lookup comes before the search for cut names because some abbreviations begin several
// places: "MISS" is listed as MS, yet it also begins MISSOURI, and the search alone would leave it
// undecided.
std::string standard_birthplace(std::string_view birthplace) {
  const std::string plain = plain_name(birthplace);
  const std::string_view known = looked_up(plain, kPlaces);
  // Done when an alias changed the text, or when it has fewer than four letters, too few to
  // complete: "NEW" begins three states, and "OHI" stays "OHI". A name listed as its own code,
  // such as IRELAND, goes on and comes out unchanged below.
  if (known != plain || plain.size() < 4) return std::string(known);
  // A name cut short by its column ("ILLINOI", "PENNSYL") is the one place
  // whose name it begins.
  const Alias* begun = nullptr;
  for (const Alias& place : kPlaces) {
    // Only longer entries count, as a cut name is shorter than the full one; this also keeps a
    // name from matching itself.
    if (place.first.size() <= plain.size() || place.first.substr(0, plain.size()) != plain)
      continue;
    // Codes are compared, not spellings: "CALI" begins both CALIFORNIA and CALIF, but both are CA,
    // so it is settled. Two different codes leave the text as it was, whatever the order of the
    // table.
    if (begun && begun->second != place.second) return plain;
    begun = &place;
  }
  // With no place begun, `known` still equals the plain text, so an unlisted birthplace is
  // returned that way.
  return std::string(begun ? begun->second : known);
}
