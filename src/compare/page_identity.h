#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "compare/difference.h"
#include "export/census_pages.h"
#include "store/header_field.h"
#include "store/header_layout.h"

// The header fields that place a page, and the widest of them (a county,
// a district, a city or an institution).
inline constexpr std::size_t kIdentifyingFieldCount = 13;
inline constexpr std::size_t kWidestIdentifyingField = kHeaderCounty.size;

// What says which census page a header transcribes: its year, the header
// fields that place it (state down to the page and family numbers) and the
// names of its entries. Two transcriptions of one page agree on most of it;
// neighbouring pages differ in their numbers and their people.
struct PageIdentity {
  CensusPageRef ref;
  // The identifying fields, trimmed and case folded, back to back in
  // place: every page of both databases has them, so they are no texts of
  // their own.
  std::array<char, kIdentifyingFieldCount * kWidestIdentifyingField> field_bytes{};
  std::array<std::uint16_t, kIdentifyingFieldCount + 1> field_starts{};
  std::string_view field(std::size_t i) const {
    return {field_bytes.data() + field_starts[i],
            static_cast<std::size_t>(field_starts[i + 1] - field_starts[i])};
  }
  std::vector<std::uint64_t> names;  // a key of each entry's names, sorted
  std::uint64_t names_key = 0;       // of all the names
  // Of the year and the identifying fields: most pages have one of their
  // own, so that twins are found by it; their people must agree too.
  std::uint64_t key = 0;
  PageCitation citation;
  std::size_t entries = 0;
};

// The identity of `page`, filled in place into `id`, which is new: the
// identities of a run of pages are written one after another where they
// stay.
void identify(const CensusPage& page, PageIdentity& id);

// Reads the pages `refs` names and identifies each into `ids`, as many;
// the damage the reading finds is counted in `pass`.
void identify_pages(const ExportDatabase& db, std::span<const CensusPageRef> refs,
                    std::span<PageIdentity> ids, CensusPass& pass);

// How well two pages pair: 1 for pages that agree in every identifying
// field and their people, less for one field apart (or their people), 0
// for pages that must not be paired (other years, or further apart).
inline constexpr double kNearPages = 0.4;
double page_score(const PageIdentity& a, const PageIdentity& b);

// Keys that two pages of one year share when at most one identifying field
// (or their names) sets them apart, one key for each field left out: a
// twin whose mistyped field put it elsewhere in census order is found
// among them.
std::vector<std::uint64_t> near_keys(const PageIdentity& page);
