#include "schedules/population/person_row.h"

#include <algorithm>

#include "schedules/population/person_columns.h"
#include "store/unreadable_entry.h"

std::string row_image(const PopulationSchedule& s, const PersonRecord& person, char separator) {
  std::string image;
  append_row_image(image, s, person, separator);
  return image;
}

namespace {
// The row is laid out in spaces at once, then each text is put in place:
// a search report lays out millions of rows.
template <typename Person>
void append_columns(std::string& out, const PopulationSchedule& s, const Person& person,
                    char separator) {
  const std::size_t start = out.size();
  out.append(static_cast<std::size_t>(row_image_length(s)), ' ');
  char* at = out.data() + start;
  for (std::size_t k = 0; k < s.columns.size(); ++k) {
    const PopulationColumn& column = s.columns[k];
    if (k > 0) *at++ = separator;
    const std::string_view text = column_text(person, column);
    // Byte by byte: most texts are a few characters, too short to pay for
    // the call of a copy routine.
    at += static_cast<std::size_t>(column.width) - text.size();
    for (const char c : text) *at++ = c;
  }
}
}  // namespace

void append_row_image(std::string& out, const PopulationSchedule& s, const PersonRecord& person,
                      char separator) {
  append_columns(out, s, person, separator);
}

void append_row_image(std::string& out, const PopulationSchedule& s, const std::uint8_t* record,
                      char separator) {
  append_columns(out, s, record, separator);
}

namespace {
void put_row(GridPage& grid, int index, const std::string& image) {
  set_grid_position(grid, 1, index + 1);
  grid_printf(grid, "%s", image.c_str());
}
}  // namespace

void draw_person_row(GridPage& grid, const PopulationSchedule& s, int index,
                     const PersonRecord& person) {
  put_row(grid, index, row_image(s, person, ' '));
}

std::string unreadable_row_image(const PopulationSchedule& s, char separator) {
  std::string image = row_image(s, PersonRecord{}, separator);
  image.replace(0, kUnreadableEntryMark.size(), kUnreadableEntryMark);
  return image;
}

void draw_unreadable_row(GridPage& grid, const PopulationSchedule& s, int index) {
  put_row(grid, index, unreadable_row_image(s, ' '));
}
