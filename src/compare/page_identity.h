#pragma once

#include <cstdint>
#include <vector>

#include "compare/difference.h"
#include "export/census_pages.h"
#include "store/header_field.h"

// What says which census page a header transcribes: its year, the header
// fields that place it (state down to the page and family numbers) and the
// names of its entries. Two transcriptions of one page agree on most of it;
// neighbouring pages differ in their numbers and their people.
struct PageIdentity {
  CensusPageRef ref;
  std::vector<std::string> fields;   // in the order of identifying_fields(), case folded
  std::vector<std::uint64_t> names;  // a key of each entry's names, sorted
  std::uint64_t names_key = 0;       // of all the names
  // Of the year and the identifying fields: most pages have one of their
  // own, so that twins are found by it; their people must agree too.
  std::uint64_t key = 0;
  PageCitation citation;
  std::size_t entries = 0;
};

// Every page of the database of a census year, in census order.
std::vector<PageIdentity> page_identities(const ExportDatabase& db, CensusPass& pass);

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
