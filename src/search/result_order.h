#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "store/record_file.h"

// The census order of found headers: by year, then state, then county (each
// as text, byte by byte, so letter case and the stored spaces count), then
// by printed page number and family number as numbers.

// What the order looks at in one header, packed big-end first into words so
// that keys compare as their words do, without a look at the fields: a
// group that sorts before everything else, the three texts padded with
// zeros, the two numbers with their sign bit turned over so that they
// compare as unsigned, and last the record number, which settles ties.
class ResultKey {
 public:
  ResultKey(const std::uint8_t* header, std::uint16_t record, std::uint8_t group = 0);

  std::uint16_t record() const { return static_cast<std::uint16_t>(words_.back() >> 32); }
  std::uint8_t group() const { return static_cast<std::uint8_t>(words_.front() >> 56); }
  // Ignoring the record numbers, as two headers compare.
  int compare_headers(const ResultKey& other) const;

  friend bool operator<(const ResultKey& a, const ResultKey& b) { return a.words_ < b.words_; }

 private:
  std::array<std::uint64_t, 5> words_;
};

// Reads headers a and b and answers a value below, equal to or above zero.
int compare_result_headers(const RecordFile& header_file, std::uint16_t a, std::uint16_t b);

// Sorts header record numbers into that order, reading each header once.
// Headers that compare equal stay in record number order.
void sort_results(const RecordFile& header_file, std::span<std::uint16_t> results);

// For each header record number 0 to header_count, its position in the
// sorted results; 0 for headers not found.
std::vector<std::uint16_t> result_positions(std::span<const std::uint16_t> results,
                                            std::uint16_t header_count);
