/*
 * Prints population pages from a test database and checks the text in two ways. Four filled-in or
 * empty pages are compared byte for byte with stored golden files; then an empty page of every
 * year's schedule is taken apart line by line to check the frame, the fixed captions and the
 * two-column field descriptions. Both go through printed(), which stores the persons before
 * printing, and the second splits its result with lines_of(). Frame characters are expected as
 * single CP437 bytes, so string lengths equal printed widths.
 */
#include "schedules/population/page_box.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "page_fixture.h"

namespace {
using enum HeaderField;

std::string golden(const std::string& name) {
  // Opened as binary so that the CR LF line ends reach the comparison unchanged. A file that
  // cannot be opened fails the check and reads as empty.
  std::ifstream in(std::string(POPULATION_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Page {
  HeaderRecord header{};
  // In the order in which they are added to the store.
  std::vector<PersonRecord> persons;
};

HeaderRecord header_of(std::initializer_list<std::pair<HeaderField, std::string_view>> fields) {
  // Starts zeroed, so a field not named in the list stays empty.
  HeaderRecord h{};
  for (const auto& [field, text] : fields) set_header_text(h, field, text);
  return h;
}

// The persons leave different columns blank, and nobody fills column I, so text that slid into a
// neighboring column would show against the golden page.
Page page_1850() {
  const PopulationSchedule& s = kSchedule1850;
  return {header_of({{district, "Clay"},
                     {county, "Marion"},
                     {state, "OH"},
                     {date, "June 12, 1850"},
                     {enumerator, "J. Hayes"},
                     {dwelling_no, "12"},
                     {family_no, "14"},
                     {printed_page_no, "203"},
                     {neighbors_1, "Next to the mill"},
                     {notes, "Faded ink"}}),
          {typed_person(s, {{'A', "SMITH"},
                            {'B', "John"},
                            {'C', "45"},
                            {'D', "M"},
                            {'E', "W"},
                            {'F', "Farmer"},
                            {'G', "1200"},
                            {'H', "OHIO"}}),
           typed_person(s, {{'A', "SMITH"},
                            {'B', "Mary Ann"},
                            {'C', "40"},
                            {'D', "F"},
                            {'E', "W"},
                            {'H', "PENN"},
                            {'K', "X"}}),
           typed_person(s, {{'A', "O'NEIL"},
                            {'B', "Patrick"},
                            {'C', "7"},
                            {'D', "M"},
                            {'E', "W"},
                            {'H', "IRELAND"},
                            {'J', "1"},
                            {'L', "Blind"}})}};
}

// A page with a header but no persons. The state is one letter and a blank, a value that does not
// fill its field with letters.
Page page_1860_empty() {
  return {header_of({{written_page_no, "31"},
                     {district, "Salem"},
                     {county, "Essex"},
                     {state, "M "},
                     {date, "July 2, 1860"},
                     {enumerator, "R. Dow"},
                     {post_office_or_city, "Salem"},
                     {printed_page_no, "9"}}),
          {}};
}

// Several texts fill their columns to the last character: "Keeping House" has 13 characters, and
// column L has 14 bytes in the record, from 76 up to 90. "INDIANA" does the same with the 7
// characters of column W.
Page page_1880() {
  const PopulationSchedule& s = kSchedule1880;
  return {header_of({{written_page_no, "4"},
                     {supervisor_district, "2"},
                     {enumeration_district, "117"},
                     {district, "Union"},
                     {county, "Greene"},
                     {state, "IN"},
                     {date, "June 3, 1880"},
                     {enumerator, "A. Ross"},
                     {street, "Main"},
                     {house_no, "15"},
                     {dwelling_no, "88"},
                     {family_no, "90"},
                     {printed_page_no, "12"},
                     {neighbors_1, "Grist mill"},
                     {neighbors_2, "Methodist church"},
                     {notes, "Sheet torn at foot"}}),
          {typed_person(s, {{'A', "BAKER"},
                            {'B', "Thomas"},
                            {'C', "W"},
                            {'D', "M"},
                            {'E', "52"},
                            {'G', "Head"},
                            {'I', "X"},
                            {'L', "Blacksmith"},
                            {'W', "VA"},
                            {'X', "VA"},
                            {'Y', "PA"}}),
           typed_person(s, {{'A', "BAKER"},
                            {'B', "Ellen"},
                            {'C', "W"},
                            {'D', "F"},
                            {'E', "48"},
                            {'G', "Wife"},
                            {'I', "X"},
                            {'L', "Keeping House"},
                            {'N', "Rheumatism"},
                            {'W', "OHIO"},
                            {'X', "IRE"},
                            {'Y', "IRE"}}),
           typed_person(s, {{'A', "BAKER"},
                            {'B', "Sarah"},
                            {'C', "W"},
                            {'D', "F"},
                            {'E', "6/12"},
                            {'F', "Dec"},
                            {'G', "Dau"},
                            {'H', "X"},
                            {'W', "INDIANA"}})}};
}

// "NEW YOR" is cut to the 7 characters that column K holds. The column named 5 is the year's last,
// so the boy's row reaches the far end of the strip.
Page page_1910() {
  const PopulationSchedule& s = kSchedule1910;
  return {header_of({{state, "NY"},
                     {county, "Kings"},
                     {district, "Brooklyn"},
                     {post_office_or_city, "New York"},
                     {ward, "21"},
                     {date, "April 20, 1910"},
                     {enumerator, "M. Kelly"},
                     {supervisor_district, "1"},
                     {enumeration_district, "540"},
                     {sheet_no, "3A"},
                     {street, "Court St"},
                     {house_no, "218"},
                     {dwelling_no, "30"},
                     {family_no, "41"},
                     {printed_page_no, "7"},
                     {notes, "Rear tenement"}}),
          {typed_person(s, {{'A', "ROSSI"}, {'B', "Giuseppe"}, {'C', "Head"},    {'D', "M"},
                            {'E', "W"},     {'F', "38"},       {'G', "M"},       {'H', "12"},
                            {'K', "ITALY"}, {'L', "Italy"},    {'M', "Italy"},   {'N', "1898"},
                            {'O', "N"},     {'P', "English"},  {'Q', "Laborer"}, {'R', "Docks"},
                            {'S', "W"},     {'T', "N"},        {'V', "Y"},       {'W', "Y"},
                            {'Y', "R"}}),
           typed_person(s, {{'A', "ROSSI"},
                            {'B', "Maria"},
                            {'C', "Wife"},
                            {'D', "F"},
                            {'E', "W"},
                            {'F', "34"},
                            {'G', "M"},
                            {'H', "12"},
                            {'I', "4"},
                            {'J', "3"},
                            {'K', "ITALY"},
                            {'L', "Italy"},
                            {'M', "Italy"},
                            {'N', "1899"},
                            {'P', "Italian"},
                            {'Q', "None"},
                            {'V', "N"},
                            {'W', "N"}}),
           typed_person(s, {{'A', "ROSSI"},
                            {'B', "Angelo"},
                            {'C', "Son"},
                            {'D', "M"},
                            {'E', "W"},
                            {'F', "9"},
                            {'G', "S"},
                            {'K', "NEW YOR"},
                            {'L', "Italy"},
                            {'M', "Italy"},
                            {'P', "English"},
                            {'V', "Y"},
                            {'W', "Y"},
                            {'X', "Y"},
                            {'5', "N"}})}};
}

// Takes the page by value because the header is changed on the way, while the test cases stay
// const.
std::string printed(const PopulationSchedule& s, Page page) {
  TestDatabase store;
  page.header.person_slots.fill(0);
  // Must come before printing: print_page gets only the database and the header, so the persons
  // have to be in the store by then.
  store.add_page_persons(page.header, page.persons);
  std::ostringstream out;
  print_page(out, store.db(), s, page.header);
  return out.str();
}

TEST(PageBox, PrintsAsTheGoldenPages) {
  struct Case {
    const char* golden;
    const PopulationSchedule* schedule;
    Page page;
  };
  const Case cases[] = {
      {"page_1850.txt", &kSchedule1850, page_1850()},
      {"page_1860_empty.txt", &kSchedule1860, page_1860_empty()},
      {"page_1880.txt", &kSchedule1880, page_1880()},
      {"page_1910.txt", &kSchedule1910, page_1910()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    EXPECT_EQ(printed(*c.schedule, c.page), golden(c.golden));
  }
}

// Splits at CR LF only; a lone CR or LF stays in its line. The text after the last line end is
// kept even when empty, so "a\r\nb\r\n" gives "a", "b" and "".
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Per year: the spaces before the heading and the width of a description
// column, as each census form's box is laid out.
struct DescriptionLayout {
  const PopulationSchedule* schedule;
  // Six less than the column width in each row, 37 against 43 for 1850.
  int heading_spaces;
  int column_width;
};

const DescriptionLayout kLayouts[] = {
    {&kSchedule1850, 37, 43}, {&kSchedule1860, 41, 47}, {&kSchedule1870, 46, 52},
    {&kSchedule1880, 58, 64}, {&kSchedule1900, 64, 70}, {&kSchedule1910, 70, 76},
    {&kSchedule1920, 71, 77},
};

// An empty page of every year: the box has the header block, the strip,
// at once the closing rule, the notes and the bottom line, all W wide; the
// descriptions follow in two columns that read back as the descriptions.
TEST(PageBox, EmptyPageOfEveryYear) {
  for (const DescriptionLayout& layout : kLayouts) {
    const PopulationSchedule& s = *layout.schedule;
    SCOPED_TRACE(s.year);
    const auto w = static_cast<std::size_t>(box_width(s));
    const std::vector<std::string> lines = lines_of(printed(s, Page{}));
    const std::size_t h = s.header_lines.size();
    // Makes the fixed indexes below valid and leaves room for at least one description line at h +
    // 11 and the form feed after it.
    ASSERT_GT(lines.size(), h + 12);
    // These are the box's lines: top rule, h header lines, a rule, the strip, the closing rule,
    // two lines for neighbors, one for notes and the bottom rule, which makes h + 8.
    for (std::size_t i = 0; i < h + 8; ++i) EXPECT_EQ(lines[i].size(), w) << "line " << i;
    // The left ends of the frame: C9 is the upper corner, CC a branch to the right, C8 the lower
    // corner and BA an upright.
    EXPECT_EQ(lines[0].front(), '\xC9');
    EXPECT_EQ(lines[h + 1].front(), '\xCC');
    // The strip starts right after the frame, with the first column's letter.
    EXPECT_EQ(lines[h + 2].substr(1, 1), std::string(1, s.columns[0].letter));
    EXPECT_EQ(lines[h + 3].substr(0, 2), "\xCC\xCD");
    // CF is where a column's upright meets the rule from above. With no persons this rule comes
    // directly under the strip.
    EXPECT_NE(lines[h + 3].find('\xCF'), std::string::npos);
    EXPECT_EQ(lines[h + 4].substr(0, 11), "\xBANeighbors:");
    EXPECT_EQ(lines[h + 6].substr(0, 7), "\xBANotes:");
    EXPECT_EQ(lines[h + 7].front(), '\xC8');
    EXPECT_EQ(lines[h + 8], "");
    EXPECT_EQ(lines[h + 9], std::string(static_cast<std::size_t>(layout.heading_spaces), ' ') +
                                "Field Descriptions");
    EXPECT_EQ(lines[h + 10], "");
    // The page ends in a form feed with no line end after it, so it is the last piece of the
    // split.
    EXPECT_EQ(lines.back(), "\f");

    // Read the two columns back: left column lines, then right column lines,
    // each continuation joined to the line before it.
    const auto cw = static_cast<std::size_t>(layout.column_width);
    std::vector<std::string> left;
    std::vector<std::string> right;
    // Stops one short of the end to leave out the form feed.
    for (std::size_t i = h + 11; i + 1 < lines.size(); ++i) {
      // Both halves are padded to full width: 2 * 43 + 4 = 90 characters for 1850. The cuts at
      // fixed positions below rely on it, so a wrong length ends the test.
      ASSERT_EQ(lines[i].size(), 2 * cw + 4) << "line " << i;
      EXPECT_EQ(lines[i].substr(cw, 4), "    ");
      left.push_back(lines[i].substr(0, cw));
      right.push_back(lines[i].substr(cw + 4));
    }
    ASSERT_FALSE(right.empty());
    // The break between the columns must fall between two descriptions, not inside one.
    EXPECT_NE(right.front().front(), ' ') << "the right column begins with a continuation";
    std::vector<std::string> read_back;
    // Text runs down the whole left column before it goes on at the top of the right one, so the
    // columns cannot be read row by row.
    for (const std::vector<std::string>* column : {&left, &right}) {
      for (std::string line : *column) {
        // For a line of blanks the search gives npos, and npos + 1 is 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        // Blank lines only fill up the shorter column and belong to no description.
        if (line.empty()) continue;
        // Six blanks mark a continuation. One blank replaces them, so that "some words" broken
        // after "some" reads as "some words" again.
        if (line.starts_with("      ")) {
          // A continuation with nothing before it would have no last element to extend.
          ASSERT_FALSE(read_back.empty());
          read_back.back() += ' ' + line.substr(6);
        } else {
          read_back.push_back(line);
        }
      }
    }
    std::vector<std::string> want;
    for (const PopulationColumn& c : s.columns) want.emplace_back(c.description);
    // One entry per column in schedule order: a lost, doubled, misplaced or wrongly wrapped
    // description makes the lists differ.
    EXPECT_EQ(read_back, want);
  }
}

}  // namespace
