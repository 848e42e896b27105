/*
 * Checks a GEDCOM 7 text in two passes. The first turns lines into a flat list of nodes, giving
 * each a structure type looked up from its parent's type and its own tag; the second holds each
 * node of a known type to the tables' cardinalities and payload types. Pointers wait for the
 * second pass because they may lead to records further down. Faults are collected rather than
 * thrown, so one bad line does not hide the next; only the loading of the tables throws.
 */
#include "gedcom7_checker.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {
// A table that cannot be read is an error, never an empty table: a checker
// without its tables would pass everything.
std::vector<std::vector<std::string>> read_tsv(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(path);
  std::string line;
  // A missing file and an empty one both fail at this first read.
  if (!std::getline(in, line)) {  // the column names
    throw std::runtime_error("no GEDCOM 7 table at " + path);
  }
  while (std::getline(in, line)) {
    // getline yields no cell after a trailing tab, so short rows are padded to the three cells the
    // constructor may index.
    std::vector<std::string> row;
    std::stringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, '\t')) row.push_back(cell);
    while (row.size() < 3) row.emplace_back();
    rows.push_back(row);
  }
  return rows;
}

std::string enum_tag(const std::string& uri) {
  // "x/enum-WIFE" gives "WIFE". With neither separator, npos + 1 wraps to 0 and the whole text is
  // kept.
  const auto last = uri.find_last_of("/-");
  return uri.substr(last + 1);
}

// One line of the file with its CONT lines folded in. Children are indices into the node list,
// which stay valid while the vector grows.
struct Node {
  int line;
  int level;
  std::string xref, tag, payload, type;
  // Tells a line without a payload from one with it, which the structures that take none, or only
  // Y, depend on.
  bool has_payload = false;
  std::vector<int> children;
};

// Groups: level, cross-reference, tag, payload. A level such as "01", a lower-case cross-reference
// or a space with nothing after it fails the match.
const std::regex kLine(R"(^(0|[1-9][0-9]*) (?:@([A-Z0-9_]+)@ )?([A-Z0-9_]+)(?: (.+))?$)");
// C0 but the tab, DEL, and C1 (as UTF-8).
const std::regex kBanned("[\x01-\x08\x0B\x0C\x0E-\x1F\x7F]|\xC2[\x80-\x9F]");
const std::regex kPointer(R"(^@(?:[A-Z0-9_]+)@$)");
// Units run from years down to days, each at most once: "45y 3m" and "< 1y" match, "3m 45y" and a
// bare "45" do not.
const std::regex kAge(
    R"(^((<|>) )?([0-9]+y( [0-9]+m)?( [0-9]+w)?( [0-9]+d)?|[0-9]+m( [0-9]+w)?( [0-9]+d)?|[0-9]+w( [0-9]+d)?|[0-9]+d)$)");
const std::string kMonth = "(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)";
// A day needs a month: "7 JUN 1880", "JUN 1880" and "1880" match, "7 1880" does not.
const std::string kDate = "(([0-9]+ )?" + kMonth + " )?[0-9]+( BCE)?";
// The last question mark covers the whole group, so an empty date passes.
const std::regex kDateValue("^(" + kDate + "|(ABT|CAL|EST|BEF|AFT) " + kDate + "|BET " + kDate +
                            " AND " + kDate + "|FROM " + kDate + "( TO " + kDate + ")?|TO " +
                            kDate + ")?$");
const std::regex kDateExact("^[0-9]+ " + kMonth + " [0-9]+$");
}  // namespace

Gedcom7Checker::Gedcom7Checker(const std::string& folder) {
  for (const auto& r : read_tsv(folder + "/substructures.tsv")) substructures_[{r[0], r[1]}] = r[2];
  for (const auto& r : read_tsv(folder + "/cardinalities.tsv")) cardinalities_[{r[0], r[1]}] = r[2];
  for (const auto& r : read_tsv(folder + "/payloads.tsv")) payloads_[r[0]] = r[1];
  std::map<std::string, std::set<std::string>> sets;
  // The sets must be complete before the next table is read, because each structure gets a copy of
  // its set.
  for (const auto& r : read_tsv(folder + "/enumerationsets.tsv")) sets[r[0]].insert(enum_tag(r[1]));
  for (const auto& r : read_tsv(folder + "/enumerations.tsv")) enumerations_[r[0]] = sets[r[1]];
}

std::vector<std::string> Gedcom7Checker::check(const std::string& text) const {
  std::vector<std::string> faults;
  auto fault = [&](int line, const std::string& what) {
    faults.push_back("line " + std::to_string(line) + ": " + what);
  };
  std::vector<Node> nodes;
  std::vector<int> open;                       // the nodes of the levels above the next line
  std::map<std::string, std::string> records;  // xref -> record type
  // The byte-order mark the standard asks for comes before the first line.
  const std::string bom = "\xEF\xBB\xBF";
  std::istringstream in(text.starts_with(bom) ? text.substr(bom.size()) : text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (std::regex_search(line, kBanned)) fault(number, "a character GEDCOM bans");
    std::smatch m;
    if (!std::regex_match(line, m, kLine)) {
      fault(number, "not a GEDCOM line: " + line);
      // The open levels stay as they were, so the lines after a rejected one attach to the last
      // accepted ones.
      continue;
    }
    Node node{number, std::stoi(m[1]), m[2], m[3], m[4], {}, m[4].matched, {}};
    // After "1 CENS" two levels are open, so level 2 may follow, but level 3 is a skip.
    if (node.level > static_cast<int>(open.size())) {
      fault(number, "level skips");
      continue;
    }
    // Closes the levels at and below this line's, leaving its parent last: a level 1 line after a
    // level 2 line cuts three open nodes to one.
    open.resize(static_cast<std::size_t>(node.level));
    // CONT becomes no node; its text joins the parent's payload after a line break. Nothing may
    // stand under it, as it opens no level.
    if (node.tag == "CONT") {
      if (open.empty()) {
        fault(number, "CONT without a line above");
      } else {
        nodes[static_cast<std::size_t>(open.back())].payload += "\n" + node.payload;
      }
      continue;
    }
    // A record has no parent and is looked up under the empty name.
    const std::string super =
        open.empty() ? std::string{} : nodes[static_cast<std::size_t>(open.back())].type;
    const auto found = substructures_.find({super, node.tag});
    if (node.tag[0] == '_') {
      node.type = "extension";
    } else if (found == substructures_.end()) {
      fault(number,
            node.tag + " may not stand " + (super.empty() ? "as a record" : "under " + super));
      // The node stays in the tree to keep the levels right, but the second pass skips it, so its
      // own cardinalities and payload add no further faults.
      node.type = "unknown";
    } else {
      node.type = found->second;
    }
    if (!node.xref.empty()) {
      if (node.level != 0) fault(number, "a cross-reference on a substructure");
      // emplace keeps the first record's type, and pointers are checked against that one.
      if (!records.emplace(node.xref, node.type).second) fault(number, "xref used twice");
    }
    const int index = static_cast<int>(nodes.size());
    if (!open.empty()) nodes[static_cast<std::size_t>(open.back())].children.push_back(index);
    nodes.push_back(node);
    open.push_back(index);
  }
  if (nodes.empty() || nodes.front().tag != "HEAD") fault(1, "the file does not begin with HEAD");
  if (nodes.empty() || nodes.back().tag != "TRLR") fault(number, "TRLR is not last");
  for (const Node& n : nodes) {
    if (n.type == "unknown" || n.type == "extension") continue;
    // How often each substructure stands under it.
    std::map<std::string, int> counts;
    // Counted by type rather than tag, since the cardinality table is keyed by type.
    for (int c : n.children) counts[nodes[static_cast<std::size_t>(c)].type]++;
    for (const auto& [key, cardinality] : cardinalities_) {
      if (key.first != n.type) continue;
      const int count = counts.count(key.second) ? counts.at(key.second) : 0;
      // Cardinalities read like {1:M}: character 1 is the minimum, character 3 the maximum.
      if (cardinality[1] == '1' && count == 0) fault(n.line, n.tag + " lacks " + key.second);
      if (cardinality[3] == '1' && count > 1)
        fault(n.line, n.tag + " has " + key.second + " twice");
    }
    const auto payload = payloads_.find(n.type);
    const std::string type = payload == payloads_.end() ? "" : payload->second;
    const std::string& value = n.payload;
    // A structure missing from the payload table counts as taking no payload. Types that no branch
    // below names get no check of their form.
    if (type.empty()) {
      if (n.has_payload) fault(n.line, n.tag + " takes no payload");
    } else if (type == "Y|<NULL>") {
      if (n.has_payload && value != "Y") fault(n.line, n.tag + " takes Y or nothing");
    } else if (type.front() == '@') {
      // Cuts "@<" and ">@" from the table's entry, leaving the type of record the pointer must
      // lead to.
      const std::string target = type.substr(2, type.size() - 4);
      if (!std::regex_match(value, kPointer)) {
        fault(n.line, n.tag + " must point at a record");
      } else if (value != "@VOID@") {
        const auto record = records.find(value.substr(1, value.size() - 2));
        if (record == records.end())
          fault(n.line, "pointer " + value + " leads to no record");
        else if (record->second != target)
          fault(n.line, value + " is no " + target);
      }
    } else if (type.ends_with("type-Enum")) {
      const auto set = enumerations_.find(n.type);
      if (set == enumerations_.end() || !set->second.count(value)) {
        fault(n.line, "'" + value + "' is no value of " + n.tag);
      }
    } else if (type.ends_with("type-Age")) {
      if (!std::regex_match(value, kAge)) fault(n.line, "'" + value + "' is no age");
    } else if (type.ends_with("type-Date#exact")) {
      if (!std::regex_match(value, kDateExact)) fault(n.line, "'" + value + "' is no exact date");
    } else if (type.ends_with("type-Date")) {
      if (!std::regex_match(value, kDateValue)) fault(n.line, "'" + value + "' is no date");
    } else if (type.ends_with("#nonNegativeInteger")) {
      if (!std::regex_match(value, std::regex("^[0-9]+$"))) fault(n.line, "not a number");
    }
    if (value.starts_with("@") && type.front() != '@' && !value.starts_with("@@")) {
      fault(n.line, "a text beginning with a single @");
    }
  }
  return faults;
}
