/*
 * Lets the user settle the differences between two transcriptions one by one. A loop repaints the
 * whole screen, reads one key and acts on it: a ruling is written straight into the caller's
 * arbitration and moves on to the next difference, while the step keys only change the position.
 * Both the rulings and the position belong to the caller, so they outlast the screen. The loop
 * ends by F7, once nothing is open and no page is overfull, or by a confirmed ESC.
 */
#include "app/arbitration_screen.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/browser_screen.h"
#include "app/census_year_services.h"
#include "app/person_grid.h"
#include "compare/compare_report.h"
#include "console/bars.h"
#include "console/box.h"
#include "console/field_editor.h"
#include "console/grid_view.h"
#include "console/help_box.h"
#include "console/keys.h"
#include "console/message_box.h"
#include "console/page_view.h"
#include "page/grid_page.h"
#include "schedules/census_years.h"
#include "schedules/population/population_schedule.h"
#include "store/header_field.h"
#include "text/format_text.h"
#include "text/text_routines.h"

namespace {
using enum Difference::Kind;

constexpr HelpLine kArbitrationHelp[] = {
    {"A", "take A's value; a page or person only one has: A's side"},
    {"B", "take B's value, or B's side"},
    {"E", "type a value of your own for the field"},
    {"N, P", "the next or the previous difference"},
    {"PgDn, PgUp", "the next or the previous page with differences"},
    {"F7", "write the new database, once every difference is settled"},
    {"ESC", "leave; the choices stay while the program runs"},
};

constexpr std::string_view kStatusLine =
    " A, B take a side  E type  N, P difference  PgDn, PgUp page  F7 write  F1 Help";
constexpr Rect kDifferenceBox{2, 19, 79, 24};
// "Type: " starts at column 3, just inside the box, and fills columns 3 to 8, so the value is
// typed from column 9, one past this.
constexpr int kValueColumn = 8;

std::string ruling_text(const ArbitratedDifference& d) {
  switch (d.ruling) {
    case Ruling::open:
      return "not settled";
    case Ruling::a:
      return "A's";
    case Ruling::b:
      return "B's";
    case Ruling::typed:
      return "typed: " + d.typed;
  }
  return {};
}

// The width of the field a typed value goes into.
int typed_width(const KeptDifference& d) {
  const DifferencePlace& at = d.place;
  if (!at.entry_field)
    return static_cast<int>(header_field(HeaderRecord{}, at.header_field).size()) - 1;
  // A count is typed in two characters whatever its stored size; any other field gets one less
  // than its size.
  if (at.entry_field->kind == ExportColumn::Kind::count) return 2;
  return static_cast<int>(at.entry_field->place.size) - 1;
}

class ArbitrationScreen {
 public:
  ArbitrationScreen(Console& con, Arbitration& arbitration, const std::string& a_name,
                    const std::string& b_name, std::size_t& at)
      : con_(con), arbitration_(arbitration), a_name_(a_name), b_name_(b_name), at_(at) {
    create_grid_page(con, pages_.grid);
    // A position kept from an earlier visit is brought back into the list: 12 with five
    // differences becomes 4. The list must not be empty, since the unsigned size less one would
    // wrap and draw reads the current difference at once.
    at_ = std::min(at_, arbitration_.differences().size() - 1);
  }

  ArbitrationEnd run() {
    const ScreenHelp help(con_, kArbitrationHelp);
    for (;;) {
      draw();
      const int key = con_.read_key();
      switch (key) {
        case 'a':
        case 'A':
          rule(Ruling::a);
          break;
        case 'b':
        case 'B':
          rule(Ruling::b);
          break;
        case 'e':
        case 'E':
          type_value();
          break;
        case 'n':
        case 'N':
          step(+1);
          break;
        case 'p':
        case 'P':
          step(-1);
          break;
        case key::kPgDn:
          page_step(+1);
          break;
        case key::kPgUp:
          page_step(-1);
          break;
        case key::kF7:
          if (ready_to_write()) return ArbitrationEnd::write;
          break;
        case key::kEsc:
          if (leave_confirmed()) return ArbitrationEnd::leave;
          break;
        default:
          con_.ring_bell();
      }
    }
  }

 private:
  // By reference, so that rule and type_value change the arbitration itself and not a copy.
  ArbitratedDifference& current() { return arbitration_.differences()[at_]; }
  std::size_t count() const { return arbitration_.differences().size(); }

  // The page is painted first and the title and box after it, so that they lie on top. Painting
  // all of it for every key also wipes what a message box or the typing line left behind.
  void draw() {
    const KeptDifference& d = current().difference;
    draw_browser_screen(con_);
    show_page(d);
    con_.set_highlight();
    con_.write_at(
        2, 2,
        format_text(" A %-8s  B %-8s   difference %zu of %zu, %zu to settle%-20s", a_name_.c_str(),
                    b_name_.c_str(), at_ + 1, count(), arbitration_.open_count(), ""));
    draw_box(d);
    show_status_line(con_, kStatusLine);
  }

  // The page as the browser shows it: B's where only B has the page or
  // the person, else A's; the entry in question marked.
  void show_page(const KeptDifference& d) {
    const bool from_b = d.kind == page_only_in_b || d.kind == entry_only_in_b;
    const PageStep& step = arbitration_.step_of(d);
    const ExportDatabase& db = from_b ? arbitration_.b() : arbitration_.a();
    // The field's place in the row image, where a population year has it.
    std::optional<std::pair<int, int>> field;
    with_page(db, (from_b ? step.b : step.a)->ref, [&](const CensusPage& page) {
      con_.set_highlight();
      write_header_fields(con_, page.header);
      std::vector<std::optional<PersonRecord>> entries;
      for (const CensusEntry& e : page.entries) entries.push_back(decode_person(*e.bytes));
      show_page_entries(con_, pages_, installed_, page.header, std::move(entries));
      if (d.place.entry_field) field = field_in_row(page.year, *d.place.entry_field);
      // A field beyond the view's width is brought into it, as the arrow
      // keys would scroll it.
      const int from = field && field->first + field->second > kStripWidth
                           ? std::max(0, field->first - kStripWidth / 4)
                           : 0;
      if (from != 0) show_grid(con_, pages_.view, pages_.grid, from + 1, 1);
      const std::string strip = census_column_strip(&page.year);
      // substr throws when it starts past the end, so the start is held to the strip's length; a
      // short strip then gives an empty text.
      con_.write_at(2, kStripRow,
                    strip.substr(std::min(strip.size(), static_cast<std::size_t>(from)),
                                 static_cast<std::size_t>(kStripWidth)));
      // From here the position counts from the view's left edge as scrolled. Were the strip 80
      // wide, a field at 90 of width 5 would end at 95, so the view would start at 90 - 20 = 70
      // and the field stand at 20.
      if (field) field->first -= from;
    });
    const std::size_t slot = from_b ? d.slot_b : d.slot_a;
    // Slots count from 1, slot 1 being the view's top row. Slot 0 and slots below the last row
    // have no row to mark.
    if (slot == 0 || static_cast<int>(slot) > kPageView.bottom - kPageView.top + 1) return;
    const int row = kPageView.top + static_cast<int>(slot) - 1;
    mark(row, kPageView.left, kPageView.right, con_.colours().box);
    // The field is coloured after its row, or the row's colour would cover it. Without a known
    // field the row alone is marked.
    if (field) {
      mark(row, kPageView.left + field->first,
           std::min(kPageView.right, kPageView.left + field->first + field->second - 1),
           con_.colours().hot);
    }
  }

  // Where `field` stands in a row of the year's page: its first position
  // in the row image and its width; nothing for a household year.
  static std::optional<std::pair<int, int>> field_in_row(const CensusYear& year,
                                                         const EntryField& field) {
    return visit_schedule(
        year, [](const HouseholdSchedule&) -> std::optional<std::pair<int, int>> { return {}; },
        [&](const PopulationSchedule& s) -> std::optional<std::pair<int, int>> {
          // A column is matched to the field by its offset in the record. The positions are screen
          // columns, so the view's left edge is taken off here and added again when the field is
          // marked.
          const std::vector<int> positions = column_positions(s);
          for (std::size_t k = 0; k < s.columns.size(); ++k) {
            if (static_cast<std::size_t>(s.columns[k].offset) == field.place.offset) {
              return std::pair(positions[k] - kPageView.left, s.columns[k].width);
            }
          }
          return {};
        });
  }

  // Recolours the cells from `first` to `last`, both included, by reading them back and changing
  // only the attribute, so the text stays as drawn.
  void mark(int row, int first, int last, int attribute) {
    const Rect cells_rect{first, row, last, row};
    std::vector<Cell> cells = con_.screen().copy_rect(cells_rect);
    for (Cell& cell : cells) cell.attr = static_cast<std::uint8_t>(attribute);
    con_.screen().put_rect(cells_rect, cells);
  }

  void draw_box(const KeptDifference& d) {
    const std::string place = difference_place(d.told());
    // For a whole page or entry an empty value means that side lacks it; for a single field it is
    // a real value, a blank, and is shown as such.
    const bool alone = d.kind != field;
    const std::string a = alone ? (d.value_a.empty() ? "(not there)" : d.value_a) : d.value_a;
    const std::string b = alone ? (d.value_b.empty() ? "(not there)" : d.value_b) : d.value_b;
    const std::string what = d.kind == entry_moved ? "moved: which place is right?" : "";
    // The box spans columns 2 to 79, which leaves 76 inside its frame: a value is cut to 70
    // because its label takes six.
    draw_message_box(con_, kDifferenceBox, con_.colours().highlight,
                     {place.substr(0, 76) + "\r\n", "A:    " + a.substr(0, 70) + "\r\n",
                      "B:    " + b.substr(0, 70) + "\r\n",
                      "Now:  " + ruling_text(current()) + (what.empty() ? "" : "   " + what)});
    // type_value places its text by whole-screen rows and columns, so the full window has to be
    // back in force.
    con_.screen().set_full_window();
  }

  // Text typed earlier is dropped, so that none lingers beside a side's ruling.
  void rule(Ruling ruling) {
    current().ruling = ruling;
    current().typed.clear();
    step(+1, false);
  }

  void type_value() {
    if (!takes_typed_value(current().difference)) {
      con_.ring_bell();
      return;
    }
    const int width = typed_width(current().difference);
    std::vector<char> buffer(static_cast<std::size_t>(width) + 1, '\0');
    // The row of the "Now" line: under the frame at 19 come the place, A, B and then this one at
    // 23.
    const int row = kDifferenceBox.top + 4;
    con_.write_at(kDifferenceBox.left + 1, row, "Type: ");
    con_.screen().clear_to_end_of_line();
    // Editing resumes from a value typed before; otherwise it starts from A's, even where B's was
    // chosen.
    const std::string& start =
        current().ruling == Ruling::typed ? current().typed : current().difference.value_a;
    con_.write_at(kValueColumn + 1, row, start.substr(0, static_cast<std::size_t>(width)));
    // Given up, the edit leaves the earlier ruling and its text untouched.
    if (!edit_field(con_, kValueColumn + 1, row, width, buffer)) return;
    std::string typed(buffer.data());
    // Trailing blanks go. For an all-blank value the search gives npos, and npos + 1 is 0, so
    // everything is erased and the ruling is an empty value.
    typed.erase(typed.find_last_not_of(' ') + 1);
    current().ruling = Ruling::typed;
    current().typed = typed;
    step(+1, false);
  }

  // To the difference `by` away; at either end the bell, unless the step
  // follows a ruling, which simply stays on the last one.
  void step(int by, bool ring = true) {
    // One test serves both ends: a step of -1 from 0 wraps to the largest size_t, which is also
    // not below count().
    const std::size_t next = at_ + static_cast<std::size_t>(by);
    if (next >= count()) {
      if (ring) con_.ring_bell();
      return;
    }
    at_ = next;
  }

  // Relies on a page's differences standing together in the list. With 0 to 2 on one page and 3
  // and 4 on the next, PgUp from 4 first reaches 2, then walks back to 0. Going forward, the first
  // one met already begins its page. Past either end, where going back wraps as in step, the
  // position stays.
  void page_step(int by) {
    const std::size_t page = current().difference.place.step;
    std::size_t i = at_;
    while (i < count() && arbitration_.differences()[i].difference.place.step == page) {
      i += static_cast<std::size_t>(by);
    }
    if (i >= count()) {
      con_.ring_bell();
      return;
    }
    // Backwards, to the first difference of that page.
    const std::size_t that = arbitration_.differences()[i].difference.place.step;
    while (by < 0 && i > 0 && arbitration_.differences()[i - 1].difference.place.step == that) --i;
    at_ = i;
  }

  bool ready_to_write() {
    const std::size_t open = arbitration_.open_count();
    if (open != 0) {
      show_message_box(con_, {20, 10, 60, 14}, con_.colours().highlight,
                       {format_text("\a%zu difference%s still to settle.\r\n", open,
                                    open == 1 ? " is" : "s are"),
                        "Hit any key to continue"});
      return false;
    }
    // Asked only once all is settled, for the rulings decide how many entries a page gets.
    if (const auto full = arbitration_.overfull_page()) {
      show_message_box(con_, {10, 10, 70, 15}, con_.colours().highlight,
                       {"\aThe choices give page " + full->page + " of " + full->county +
                            "\r\nmore entries than a page holds: leave some out.\r\n",
                        "Hit any key to continue"});
      return false;
    }
    return true;
  }

  bool leave_confirmed() {
    constexpr int kAnswers[] = {'y', 'Y', 'n', 'N', key::kEsc};
    const int answer = ask_message_box(
        con_, {16, 10, 64, 15}, con_.colours().highlight,
        {"Leave the arbitration?\r\n", "Your choices are kept while the program runs.\r\n",
         "Y  leave        N  stay"},
        kAnswers, {});
    // ESC counts as no, so pressing it twice does not leave.
    return answer == 'y' || answer == 'Y';
  }

  Console& con_;
  Arbitration& arbitration_;
  const std::string& a_name_;
  const std::string& b_name_;
  // The caller's own variable, changed with each move; that is how the next visit finds the last
  // difference shown.
  std::size_t& at_;
  SchedulePages pages_;
  TextPage* installed_ = nullptr;
};
}  // namespace

ArbitrationEnd run_arbitration_screen(Console& con, Arbitration& arbitration,
                                      const std::string& a_name, const std::string& b_name,
                                      std::size_t& at) {
  return ArbitrationScreen(con, arbitration, a_name, b_name, at).run();
}
