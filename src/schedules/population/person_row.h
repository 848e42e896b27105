#pragma once

#include <cstdint>
#include <string>

#include "page/grid_page.h"
#include "schedules/population/population_schedule.h"
#include "store/person_record.h"

// One person as one line: each column's text right-aligned in its width,
// the columns in order with `separator` between them (a space on the
// screen, a frame line in the page box).
std::string row_image(const PopulationSchedule& s, const PersonRecord& person, char separator);
// The same appended to `out`.
void append_row_image(std::string& out, const PopulationSchedule& s, const PersonRecord& person,
                      char separator);
// The same of a record as it lies in the person file.
void append_row_image(std::string& out, const PopulationSchedule& s, const std::uint8_t* record,
                      char separator);

// Writes the person's row image into grid row index + 1 from column 1,
// keeping the cells' attributes; the grid position is left at that row's
// first column for the caller to reset.
void draw_person_row(GridPage& grid, const PopulationSchedule& s, int index,
                     const PersonRecord& person);

// The line of an entry whose record could not be read: empty, with the
// mark of an unreadable entry in its surname.
std::string unreadable_row_image(const PopulationSchedule& s, char separator);
// That line written into grid row index + 1, as draw_person_row writes one.
void draw_unreadable_row(GridPage& grid, const PopulationSchedule& s, int index);
