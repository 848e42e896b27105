#include "schedules/population/person_row.h"

#include "schedules/population/person_columns.h"

std::string row_image(const PopulationSchedule& s, const PersonRecord& person, char separator) {
  std::string image;
  append_row_image(image, s, person, separator);
  return image;
}

void append_row_image(std::string& out, const PopulationSchedule& s, const PersonRecord& person,
                      char separator) {
  bool first = true;
  for (const ColumnSpec& column : s.columns) {
    if (!first) out += separator;
    first = false;
    const std::string_view text = column_text(person, column);
    out.append(static_cast<std::size_t>(column.width) - text.size(), ' ');
    out += text;
  }
}

void draw_person_row(GridPage& grid, const PopulationSchedule& s, int index,
                     const PersonRecord& person) {
  set_grid_position(grid, 1, index + 1);
  grid_printf(grid, "%s", row_image(s, person, ' ').c_str());
}
