#include "schedules/population/person_row.h"

#include "schedules/population/person_columns.h"

std::string row_image(const PopulationSchedule& s, const PersonRecord& person, char separator) {
  std::string image;
  for (const ColumnSpec& column : s.columns) {
    if (!image.empty()) image += separator;
    const std::string_view text = column_text(person, column);
    image.append(static_cast<std::size_t>(column.width) - text.size(), ' ');
    image += text;
  }
  return image;
}

void draw_person_row(GridPage& grid, const PopulationSchedule& s, int index,
                     const PersonRecord& person) {
  set_grid_position(grid, 1, index + 1);
  grid_printf(grid, "%s", row_image(s, person, ' ').c_str());
}
