#pragma once

#include <string>
#include <string_view>

class SqliteDatabase;

// The table of a census year's own columns: "census_1880".
std::string year_table_name(int year);

// A column name in quotes: a name made from a caption may begin with a
// digit.
std::string quoted_name(std::string_view name);

// Views over the year tables, so that one question need not be asked of
// each year in turn: `persons`, every person of 1850 to 1920 with one
// column for each thing the years ask (NULL where a year did not ask it),
// and `households`, every household of 1790 to 1840 with its head and
// every year's tallies by caption. Made after the tables, which every
// export holds for every year. From several databases (`named_databases`)
// each row names its database first.
void add_views(SqliteDatabase& db, bool named_databases);
