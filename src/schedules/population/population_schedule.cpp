/*
 * Derives screen positions, record length and box width from a schedule's columns.
 */
#include "schedules/population/population_schedule.h"

std::vector<int> column_positions(const PopulationSchedule& s) {
  std::vector<int> positions;
  // Column B follows the 20-wide A: 21 + 2 = 23.
  for (std::size_t k = 0; k < s.columns.size(); ++k) positions.push_back(row_offset(s, k) + 2);
  return positions;
}

int used_length(const PopulationSchedule& s) {
  const PopulationColumn& last = s.columns.back();
  return last.offset + last.width + 1;
}

int box_width(const PopulationSchedule& s) {
  return row_image_length(s) + 2;
}
