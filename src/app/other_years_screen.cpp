/*
 * Shows one census entry beside the entries of other years that are linked to it or proposed for
 * it, and takes the user's verdicts. The list is built once, when the screen is constructed, from
 * the folder's links and the kept links file. After that run redraws the whole screen before each
 * key and sends the key to move or judge, which change the bar's place or a verdict for the next
 * redraw. A verdict goes through the file first and reaches the list only when it has been
 * written.
 */
#include "app/other_years_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "console/bars.h"
#include "console/help_box.h"
#include "console/keys.h"
#include "console/message_box.h"
#include "console/screen_key_actions.h"
#include "link/kept_links.h"
#include "store/working_directory.h"
#include "text/box_characters.h"
#include "text/format_text.h"

namespace {
using namespace box_char;

constexpr HelpLine kOtherYearsHelp[] = {
    {"Up, Down", "the entry of another year above or below"},
    {"A", "accept: the two entries are one person"},
    {"R", "reject: they are not; never proposed again"},
    {"U", "undo the verdict on the two entries"},
    {"G", "go to that entry's page, saving this page's entries"},
    {"ESC", "back to the entry form"},
    {"", "Every verdict is written to rolvane-links.tsv at once."},
};

constexpr std::string_view kTitle = " In other census years ";
constexpr std::string_view kStatusLine =
    " Up, Down choose  A accept  R reject  U undo  G go to page  ESC back  F1 Help";
// The rows depend on one another: the list takes rows 4 to 9, the heads row 11, the five fields
// rows 12 to 16, the household rows 17 to 20 and the reasons rows 22 and 23. Rows 3, 10 and 21 are
// left for the rules that draw puts between them.
constexpr int kEntryRow = 2;
constexpr int kFirstListRow = 4;
constexpr int kListRows = 6;
constexpr int kHeadRow = 11;
constexpr int kFieldsRow = 12;
constexpr int kHouseholdRow = 17;
constexpr int kHouseholdRows = 4;
constexpr int kReasonRow = 22;
constexpr int kReasonRows = 2;
constexpr int kLabelColumn = 3;
constexpr int kThisColumn = 17;
constexpr int kOtherColumn = 49;
// Two values fit side by side inside the frame: columns 17 to 47 and 49 to 79, with the frame's
// right edge in column 80.
constexpr int kValueWidth = 31;

// A full screen line of 80 characters, one at each edge and 78 between.
std::string frame_line(char left, char fill, char right) {
  return left + std::string(78, fill) + right;
}

// The place and line of an entry as a researcher cites it: "1880 IL,
// Adams, Lima, page 4, line 7".
std::string place_text(const LinkEntry& e) {
  std::string text = std::to_string(e.year);
  // The first part that is not empty follows the year after a space, the later ones after a comma.
  // Without a state the text runs "1880 Adams, Lima", with no stray comma.
  const char* separator = " ";
  for (const std::string* place : {&e.state, &e.county, &e.district}) {
    if (place->empty()) continue;
    text += separator + *place;
    separator = ", ";
  }
  if (!e.page.empty()) text += ", page " + e.page;
  return text + ", line " + std::to_string(e.slot);
}

std::string name_text(const LinkEntry& e) {
  return e.surname + ' ' + e.given_names;
}

// The age as transcribed and the year of birth it implies.
std::string age_text(const LinkEntry& e) {
  if (!e.birth_year_known) return e.age_text;
  // The year of birth may have a fraction and is rounded down: age "30" with 1849.6 gives "30,
  // born 1849".
  const std::string born = "born " + std::to_string(static_cast<int>(std::floor(e.birth_year)));
  return e.age_text.empty() ? born : e.age_text + ", " + born;
}

// Pads a short text and cuts a long one, so that columns stay aligned and no value runs into its
// neighbour or the frame.
std::string fitted(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// An accepted link that is undone and was not proposed is no longer judged.
std::string verdict_text(const OtherYearEntry& other) {
  if (other.verdict == LinkVerdict::accepted) return "accepted";
  if (other.verdict == LinkVerdict::rejected) return "rejected";
  return other.proposal ? "proposed" : "undone";
}

// The state between keys. others_ keeps its length and order for the screen's life; unless it is
// empty, at_ is a valid index into it and lies among the kListRows rows that start at
// first_shown_. The console, file system and links are held by reference and must outlive the
// object.
class OtherYearsScreen {
 public:
  // read_links is called while the members are still being initialised. It uses con_ and fs_, so
  // these must stay declared before others_. When the file cannot be read the user is told, and
  // the list is made as if no link had been kept.
  OtherYearsScreen(Console& con, FileSystem& fs, const FolderLinks& links, std::size_t entry)
      : con_(con),
        fs_(fs),
        links_(links),
        entry_(entry),
        others_(links.other_years(entry, read_links().value_or(KeptLinks{}))) {}

  std::optional<PageRequest> run();

 private:
  const LinkEntry& entry(std::size_t i) const { return links_.read().entries[i]; }
  std::optional<KeptLinks> read_links();
  void draw();
  void draw_list();
  void draw_fields();
  void draw_household(int column, std::size_t of);
  void draw_reasons(std::string_view reasons);
  void move(int by);
  void judge(std::optional<LinkVerdict> verdict);
  void say(const std::string& text);

  Console& con_;
  FileSystem& fs_;
  const FolderLinks& links_;
  const std::size_t entry_;
  std::vector<OtherYearEntry> others_;
  std::size_t at_ = 0;
  std::size_t first_shown_ = 0;
};

std::optional<PageRequest> OtherYearsScreen::run() {
  const ScreenHelp help(con_, kOtherYearsHelp);
  const ScreenKeyActions none(con_, {});
  for (;;) {
    draw();
    const int key = con_.read_key();
    // std::toupper is defined only for unsigned char values and EOF, so key codes above 255 go
    // round it. Letters work in either case.
    switch (key <= 255 ? std::toupper(key) : key) {
      case key::kUp:
        move(-1);
        break;
      case key::kDown:
        move(+1);
        break;
      case 'A':
        judge(LinkVerdict::accepted);
        break;
      case 'R':
        judge(LinkVerdict::rejected);
        break;
      case 'U':
        judge(std::nullopt);
        break;
      case 'G':
        // Going to the page is left to the caller: the screen ends and answers the other entry's
        // database and header record number. No verdict is pending then, since judge writes each
        // one at once.
        if (!others_.empty()) {
          const LinkEntry& other = entry(others_[at_].entry);
          return PageRequest{links_.read().databases[other.database], other.header_no};
        }
        con_.ring_bell();
        break;
      case key::kEsc:
        return std::nullopt;
      default:
        con_.ring_bell();
    }
  }
}

// The links file of the working directory; nothing, after saying why, when
// it cannot be read: a damaged file is never written over.
std::optional<KeptLinks> OtherYearsScreen::read_links() {
  std::string problem;
  // An unreadable file gives nothing, which is not the same as an empty set of links: judge stops
  // on it instead of writing.
  std::optional<KeptLinks> links =
      read_kept_links(fs_, open_working_directory(), std::string(kLinksFileName), problem);
  if (!links) say("\a" + std::string(kLinksFileName) + " cannot be read: " + problem);
  return links;
}

void OtherYearsScreen::draw() {
  Screen& screen = con_.screen();
  screen.set_full_window();
  con_.set_normal();
  screen.clear_window();
  // From here the frame is written as 24 lines of 80 characters one after another, with no
  // positioning between them; the title is then written over the top line. Row 25 is left out of
  // the frame.
  con_.goto_xy(1, 1);
  con_.write(frame_line(kSingleDownDoubleRight, kDoubleHorizontal, kSingleDownDoubleLeft));
  for (int row = 2; row <= 23; ++row) {
    const bool rule = row == kFirstListRow - 1 || row == kHeadRow - 1 || row == kReasonRow - 1;
    con_.write(
        rule ? frame_line(kSingleVerticalDoubleRight, kDoubleHorizontal, kSingleVerticalDoubleLeft)
             : frame_line(kSingleVertical, ' ', kSingleVertical));
  }
  con_.write(frame_line(kSingleUpDoubleRight, kDoubleHorizontal, kSingleUpDoubleLeft));
  // Centres the title: its 23 characters leave 57 columns, half of which is 28, so it starts in
  // column 29.
  con_.write_at(1 + (80 - static_cast<int>(kTitle.size())) / 2, 1, kTitle);
  con_.write_at(kLabelColumn, kEntryRow, "This entry:");
  con_.set_highlight();
  // The label ends in column 13. The text starts in column 15 and is held to 64 characters, ending
  // in column 78 inside the frame.
  con_.write_glyphs_at(kLabelColumn + 12, kEntryRow,
                       fitted(place_text(entry(entry_)) + "   " + name_text(entry(entry_)), 64));
  draw_list();
  draw_fields();
  show_status_line(con_, kStatusLine);
  con_.set_normal();
  con_.goto_xy(80, 25);
}

void OtherYearsScreen::draw_list() {
  if (others_.empty()) {
    con_.set_normal();
    con_.write_at(kLabelColumn, kFirstListRow,
                  "No entry of another census year is linked to this one or proposed for it.");
    return;
  }
  for (int row = 0; row < kListRows; ++row) {
    const std::size_t i = first_shown_ + static_cast<std::size_t>(row);
    if (i >= others_.size()) break;
    const OtherYearEntry& other = others_[i];
    const LinkEntry& e = entry(other.entry);
    // A link that was not proposed has no score; four spaces take the place of a text such as
    // "0.87", so that the places still line up.
    const std::string score =
        other.proposal ? format_text("%4.2f", other.proposal->score) : std::string(4, ' ');
    // The parts before the name take 57 characters (1, 10, 4, 2, 38 and 2), which leaves 21 of the
    // row's 78 for the name; the rest is cut.
    const std::string line = " " + fitted(verdict_text(other), 10) + score + "  " +
                             fitted(place_text(e), 38) + "  " + name_text(e);
    i == at_ ? con_.set_box() : con_.set_highlight();
    con_.write_glyphs_at(2, kFirstListRow + row, fitted(line, 78));
  }
}

void OtherYearsScreen::draw_fields() {
  const LinkEntry& me = entry(entry_);
  const LinkEntry* other = others_.empty() ? nullptr : &entry(others_[at_].entry);
  con_.set_normal();
  con_.write_at(kThisColumn, kHeadRow, format_text("This entry, %d", me.year));
  if (other) con_.write_at(kOtherColumn, kHeadRow, format_text("In %d", other->year));
  constexpr std::string_view kLabels[] = {"Name", "Age", "Sex", "Birthplace", "Relationship"};
  for (std::size_t i = 0; i < std::size(kLabels); ++i) {
    con_.write_at(kLabelColumn, kFieldsRow + static_cast<int>(i), kLabels[i]);
  }
  con_.write_at(kLabelColumn, kHouseholdRow, "Household");
  // The values must stand in the order of kLabels, since both are placed by index from kFieldsRow.
  // An unknown sex, stored as 0, becomes an empty text and not a null character.
  const auto values = [](const LinkEntry& e) {
    return std::vector<std::string>{name_text(e), age_text(e), e.sex ? std::string(1, e.sex) : "",
                                    e.birthplace_text, e.relationship};
  };
  con_.set_highlight();
  // With an empty list `other` is null, and the right-hand column is skipped.
  for (const auto& [column, shown] : {std::pair{kThisColumn, &me}, {kOtherColumn, other}}) {
    if (!shown) continue;
    const std::vector<std::string> fields = values(*shown);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      con_.write_glyphs_at(column, kFieldsRow + static_cast<int>(i),
                           fitted(fields[i], kValueWidth));
    }
    draw_household(column, shown == &me ? entry_ : others_[at_].entry);
  }
  // Reasons belong to a proposal, so a link kept without one shows no "Why:" at all.
  if (other && others_[at_].proposal) draw_reasons(others_[at_].proposal->reasons);
}

// What agreed, broken between words over the rows it has.
void OtherYearsScreen::draw_reasons(std::string_view reasons) {
  constexpr std::size_t kWidth = 70;
  con_.set_normal();
  con_.write_at(kLabelColumn, kReasonRow, "Why:");
  con_.set_highlight();
  for (int row = 0; row < kReasonRows && !reasons.empty(); ++row) {
    std::size_t end = reasons.size();
    if (end > kWidth) {
      // The search includes position 70 itself: a space there means that exactly 70 characters fit
      // before it. What is left after kReasonRows rows is not shown.
      end = reasons.rfind(' ', kWidth);
      if (end == std::string_view::npos || end == 0) end = kWidth;
    }
    con_.write_at(kThisColumn - 8, kReasonRow + row,
                  fitted(std::string(reasons.substr(0, end)), kWidth));
    // On the last piece `end` is already the size, and remove_prefix must not be given more than
    // the view holds.
    reasons.remove_prefix(std::min(reasons.size(), end + 1));
  }
}

// The other members of the entry's household, one a row, as many as fit;
// the surname only where it is not the entry's.
void OtherYearsScreen::draw_household(int column, std::size_t of) {
  const std::vector<LinkEntry>& entries = links_.read().entries;
  // Steps back from the entry to the first of its household. This relies on the members standing
  // next to one another in the entries.
  std::size_t first = of;
  while (first > 0 && entries[first - 1].household == entries[of].household) --first;
  int row = 0;
  for (std::size_t i = first; i < entries.size() && entries[i].household == entries[of].household;
       ++i) {
    // The entry itself is passed over before the rows are counted, so it does not use up one of
    // the four.
    if (i == of) continue;
    if (row == kHouseholdRows) break;
    const LinkEntry& member = entries[i];
    // A boarder or a servant is told apart by the surname.
    std::string text =
        member.surname == entries[of].surname ? member.given_names : name_text(member);
    text += ", " + member.age_text;
    if (!member.relationship.empty()) text += ", " + member.relationship;
    con_.write_glyphs_at(column, kHouseholdRow + row++, fitted(text, kValueWidth));
  }
}

void OtherYearsScreen::move(int by) {
  // A step of -1 becomes the largest size_t, and unsigned addition wraps: from 3 it gives 2, from
  // 0 a huge index. The one comparison below thus catches both ends, and an empty list too.
  const std::size_t next = at_ + static_cast<std::size_t>(by);
  if (next >= others_.size()) {
    con_.ring_bell();
    return;
  }
  at_ = next;
  // Scrolls just far enough to keep the bar in sight. Moving to index 6 with the first shown at 0
  // makes the first shown 1, so rows 1 to 6 appear.
  if (at_ < first_shown_) first_shown_ = at_;
  if (at_ >= first_shown_ + kListRows) first_shown_ = at_ - kListRows + 1;
}

// The verdict on the entry and the one under the bar, or none to forget
// it: the file is read anew, changed and written at once.
void OtherYearsScreen::judge(std::optional<LinkVerdict> verdict) {
  // Undo needs a verdict to take back; on an entry that is only proposed it rings the bell and
  // leaves the file alone.
  if (others_.empty() || (!verdict && !others_[at_].verdict)) {
    con_.ring_bell();
    return;
  }
  // Starting from the file as it is now, and not from what the constructor read, keeps the
  // verdicts that were added to it since.
  std::optional<KeptLinks> links = read_links();
  if (!links) return;
  // The file is handed citations and not entry numbers, which are only positions in the list of
  // entries held in memory.
  const LinkCitation me = citation_of(entry(entry_));
  const LinkCitation other = citation_of(entry(others_[at_].entry));
  if (verdict) {
    links->judge(*verdict, me, other);
  } else {
    links->forget(me, other);
  }
  // When writing fails the list keeps the old verdict, so the screen does not show one that was
  // not saved.
  if (const std::error_code error =
          write_kept_links(fs_, open_working_directory(), std::string(kLinksFileName), *links)) {
    say("\aThe verdict could not be written to " + std::string(kLinksFileName) + ": " +
        error.message());
    return;
  }
  // Only the verdict changes and the row stays, so an undone link can still be judged again until
  // the screen is left.
  others_[at_].verdict = verdict;
}

// The box is drawn over whatever is on the screen and is not erased here; the next draw in run
// repaints everything.
void OtherYearsScreen::say(const std::string& text) {
  show_message_box(con_, {8, 10, 72, 15}, con_.colours().highlight,
                   {text + "\r\n", "Hit any key to continue"});
}
}  // namespace

std::optional<PageRequest> run_other_years_screen(Console& con, FileSystem& fs,
                                                  const FolderLinks& links, std::size_t entry) {
  return OtherYearsScreen(con, fs, links, entry).run();
}
