#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "link/link_entry.h"

// An entry named the way a researcher cites it: the census year, the place
// and page of the sheet, the line on it and the person's names (code page
// 437, as transcribed). Never by record or header numbers, nor by the
// database that holds it: a page keeps its citation through delete, merge,
// split and compare, which move and renumber records.
struct LinkCitation {
  int year = 0;
  std::string state, county, district, page;
  std::size_t slot = 0;
  std::string surname, given_names;

  bool operator==(const LinkCitation&) const = default;
};

LinkCitation citation_of(const LinkEntry& entry);

// A hash of every field, byte for byte, as operator== compares them.
std::size_t hash_of(const LinkCitation& citation);

// Finds the entries a citation names among those read. Text is compared as
// the linker reads names (case, accents, punctuation and spaces folded), so
// that retyping a county in capitals or an accent loses no link. On a page
// the names choose the entry and the slot only tells apart entries of one
// name, so that an entry moved up a line is still found. Each entry is held
// as a few numbers: the index of the largest databases is a small part of
// what they hold.
class CitationIndex {
 public:
  // Of the people, by their order.
  explicit CitationIndex(const LinkPeople& people);
  // Of the entries, by their order.
  explicit CitationIndex(const std::vector<LinkEntry>& entries);

  // Every entry the citation names: one in each database that holds the
  // page (a merged database and the one it was merged from both do); none
  // when no page of that citation holds the person, or when it holds
  // several of the name and none on the cited line.
  std::vector<std::size_t> find(const LinkCitation& citation) const;

 private:
  // An entry by the numbers of its page's citation and its names folded.
  struct Cited {
    std::uint32_t page = 0, surname = 0, given_names = 0;
    std::uint32_t database = 0;
    std::uint16_t header_no = 0;
    std::uint8_t slot = 0;
    std::uint32_t entry = 0;

    auto key() const { return std::tuple(page, surname, given_names); }
  };

  // The number of a folded text among `ids`, given it when new.
  static std::uint32_t number_of(std::unordered_map<std::string, std::uint32_t>& ids,
                                 std::string folded);

  std::unordered_map<std::string, std::uint32_t> page_ids_, name_ids_;
  std::vector<Cited> cited_;  // by key, then entry
};
