#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/record_file.h"

// The records a run of pages needs, read in a few large pieces rather than
// a record or a mapped page at a time: the run's header records, and the
// person records its slots name, in stretches of consecutive records, since
// the program stores a page's entries one after another. What cannot be
// read is zeros. The files must not change while the records are in use.
class RunRecords {
 public:
  RunRecords(const RecordFile& header_file, const RecordFile& person_file,
             std::uint64_t person_count);

  // Reads pages first to last, at most 65535, and the person records their
  // filled slots name.
  void read(std::uint64_t first, std::uint64_t last);

  const std::uint8_t* header(std::uint64_t n) const;
  // Person record p, one that a slot of the run's pages names and that lies
  // in the file.
  const std::uint8_t* person(std::uint32_t p);

 private:
  struct Stretch {
    std::uint32_t first;  // the first record
    std::uint32_t count;
    std::size_t at;  // where its bytes begin in persons_

    bool holds(std::uint32_t p) const { return p >= first && p - first < count; }
  };

  void find_stretches();
  void read_stretches();

  const RecordFile& header_file_;
  const RecordFile& person_file_;
  std::uint64_t person_count_;
  std::uint64_t first_page_ = 0;
  std::uint64_t pages_ = 0;
  std::vector<std::uint8_t> headers_;
  std::vector<Stretch> stretches_;
  std::size_t last_ = 0;  // the stretch of the record asked for last
  std::vector<std::uint8_t> persons_;
};
