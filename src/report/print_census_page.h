#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "store/open_database.h"

// Writes the transcription of header record n and its entries to `report`
// (opened in binary: every line ends in CR LF) with the printer of the
// header's census year. A header of no census year writes nothing. The
// transcription is laid out as text, apart from the pages the browser
// shows.
void print_census_page(std::ostream& report, const OpenDatabase& db, std::uint16_t n);
// The same transcription appended to `out`.
void append_census_page(std::string& out, const OpenDatabase& db, std::uint16_t n);
