#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "store/record_file.h"

// The census order of found headers: by year, then state, then county (each
// as text, byte by byte, so letter case and the stored spaces count), then
// by printed page number and family number as numbers.

// Reads headers a and b and answers a value below, equal to or above zero.
int compare_result_headers(const RecordFile& header_file, std::uint16_t a, std::uint16_t b);

// Sorts header record numbers into that order, reading each header once.
// Headers that compare equal stay in record number order.
void sort_results(const RecordFile& header_file, std::span<std::uint16_t> results);

// For each header record number 0 to header_count, its position in the
// sorted results; 0 for headers not found.
std::vector<std::uint16_t> result_positions(std::span<const std::uint16_t> results,
                                            std::uint16_t header_count);
