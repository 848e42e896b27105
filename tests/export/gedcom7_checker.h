#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// Checks a GEDCOM 7.0 file against the standard's own tables (which tag
// may stand under which structure and how often, each structure's payload
// type and enumeration values) and the grammar of its lines, ages and
// dates; every pointer must lead to a record, TRLR must come last.
class Gedcom7Checker {
 public:
  // Reads the tables from `folder` (substructures.tsv, cardinalities.tsv,
  // payloads.tsv, enumerations.tsv, enumerationsets.tsv); throws
  // std::runtime_error when one cannot be read.
  explicit Gedcom7Checker(const std::string& folder);

  // The faults of `text`, one a line, each naming its line number; none for
  // a file that passes.
  std::vector<std::string> check(const std::string& text) const;

 private:
  std::map<std::pair<std::string, std::string>, std::string> substructures_;  // (super, tag)
  std::map<std::pair<std::string, std::string>, std::string> cardinalities_;  // (super, sub)
  std::map<std::string, std::string> payloads_;
  std::map<std::string, std::set<std::string>> enumerations_;  // structure -> tags
};
