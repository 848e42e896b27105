#pragma once

#include <ostream>

#include "compare/difference.h"

// The compare's output: each difference one line, for a reader or, as
// tab-separated fields, for a script; and the summary after them. Texts
// are written in UTF-8, a control code as the picture code page 437 has
// for it, so that no value can break a line or a field.

// Where the difference lies, in code page 437: "1880, IL, Adams, Vernon,
// page 12: entry A3 B3: e_age".
std::string difference_place(const Difference& difference);

// "1880, IL, Adams, Vernon, page 12: entry A3 B3: e_age: A "34", B "43""
void write_difference_line(std::ostream& out, const Difference& difference);

// The names of the tab-separated fields, as the first line.
void write_tsv_heading(std::ostream& out);
void write_tsv_line(std::ostream& out, const Difference& difference);

// Pages and entries paired and alone, and the fields that agree, overall
// and field by field, the field agreed on least first.
void write_summary(std::ostream& out, const CompareSummary& summary);
