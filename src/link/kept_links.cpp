/*
 * Keeps the user's verdicts on pairs of entries and stores them as lines of tab-separated text. In
 * memory the verdicts stand in a list, and by_pair_ maps a hash of each pair to its position
 * there, so whatever moves a verdict must rebuild that index. On the way out, append_citation and
 * escaped build each line; on the way in, split, parse_line and unescaped undo it, and judge files
 * the result. A single bad line fails the whole file, with its problem told, rather than dropping
 * a verdict unnoticed.
 */
#include "link/kept_links.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>

#include "store/replace_file.h"
#include "text/cp437.h"

namespace {
// Compared whole when a file is read: changing a column's name here makes files already written
// unreadable.
constexpr std::string_view kHeading =
    "verdict\tyear_a\tstate_a\tcounty_a\tdistrict_a\tpage_a\tslot_a\tsurname_a\tgiven_names_a\t"
    "year_b\tstate_b\tcounty_b\tdistrict_b\tpage_b\tslot_b\tsurname_b\tgiven_names_b";
// Year, four texts of the place, slot and two names; with the verdict a line has 1 + 2 * 8 = 17
// fields.
constexpr std::size_t kFieldsPerCitation = 8;
// In the order of LinkVerdict's values: the position is cast to the verdict on reading and back on
// writing.
constexpr std::string_view kVerdicts[] = {"accepted", "rejected"};

bool same_pair(const KeptLink& link, const LinkCitation& a, const LinkCitation& b) {
  return (link.earlier == a && link.later == b) || (link.earlier == b && link.later == a);
}

// The same for the pair in either order, as same_pair compares them.
std::size_t pair_hash(const LinkCitation& a, const LinkCitation& b) {
  const std::size_t x = hash_of(a), y = hash_of(b);
  const std::size_t low = std::min(x, y), high = std::max(x, y);
  return low ^ (high + 0x9e3779b97f4a7c15 + (low << 6) + (low >> 2));
}

bool is_control(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f;
}

// ASCII as it is and the other letters of code page 437 as their UTF-8;
// control bytes and the backslash escaped, so that a field can hold no tab
// or line end and every byte comes back.
std::string escaped(std::string_view cp437) {
  std::string text;
  for (const char c : cp437) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      text += "\\\\";
    } else if (is_control(byte)) {
      // Four characters, as in "\x1F", and the closing NUL.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      text += hex;
    } else {
      text += cp437_to_utf8(std::string_view(&c, 1));
    }
  }
  return text;
}

// Undoes escaped, one plain run and one escape at a time: in "A\x09B" it converts "A", adds the
// byte 9, goes on from index 5 and ends with "B". Gives nothing for text that code page 437 lacks
// or for an escape that escaped would not need.
std::optional<std::string> unescaped(std::string_view field) {
  std::string cp437;
  for (std::size_t from = 0; from < field.size();) {
    // With no backslash left, find gives npos, which min turns into the end of the field.
    const std::size_t escape = std::min(field.find('\\', from), field.size());
    std::optional<std::string> plain = utf8_to_cp437(field.substr(from, escape - from));
    if (!plain) return std::nullopt;
    cp437 += *plain;
    if (escape == field.size()) break;
    unsigned byte = 0;
    // Both hex digits must be read, which the end pointer shows, and the byte must be a control:
    // "\x4" and "\x41" are both refused.
    if (field.substr(escape, 2) == "\\\\") {
      cp437 += '\\';
      from = escape + 2;
    } else if (field.substr(escape, 2) == "\\x" && escape + 4 <= field.size() &&
               std::from_chars(field.data() + escape + 2, field.data() + escape + 4, byte, 16)
                       .ptr == field.data() + escape + 4 &&
               is_control(static_cast<unsigned char>(byte))) {
      cp437 += static_cast<char>(byte);
      from = escape + 4;
    } else {
      return std::nullopt;
    }
  }
  return cp437;
}

// Each field brings its own tab in front, so it can follow the verdict or another citation
// directly. The order is the one parse_citation reads by index.
void append_citation(std::string& line, const LinkCitation& c) {
  line += '\t' + std::to_string(c.year);
  for (const std::string* text : {&c.state, &c.county, &c.district, &c.page}) {
    line += '\t' + escaped(*text);
  }
  line += '\t' + std::to_string(c.slot);
  line += '\t' + escaped(c.surname);
  line += '\t' + escaped(c.given_names);
}

// The whole text must be the number: an empty field, "12a" or a leading space fails, as does a
// value too large for the type.
template <typename Number>
bool parse_number(std::string_view text, Number& n) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  return error == std::errc{} && end == text.data() + text.size();
}

std::optional<LinkCitation> parse_citation(std::span<const std::string_view> fields) {
  LinkCitation c;
  if (!parse_number(fields[0], c.year) || !parse_number(fields[5], c.slot)) return std::nullopt;
  // Entry i belongs to field i + 1, as the year comes first. The null stands at field 5, the slot,
  // already read as a number.
  std::string* texts[] = {&c.state, &c.county,  &c.district,   &c.page,
                          nullptr,  &c.surname, &c.given_names};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    if (!texts[i]) continue;
    std::optional<std::string> text = unescaped(fields[i + 1]);
    if (!text) return std::nullopt;
    *texts[i] = std::move(*text);
  }
  return c;
}

std::vector<std::string_view> split(std::string_view line, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const std::size_t to = line.find(separator, from);
    // At the last part `to` is npos and the length far too great, which substr cuts to what is
    // left. Empty parts are kept, so an empty text gives one part and the field count stays true.
    parts.push_back(line.substr(from, to - from));
    if (to == std::string_view::npos) return parts;
    from = to + 1;
  }
}

std::optional<KeptLink> parse_line(std::string_view line) {
  const std::vector<std::string_view> fields = split(line, '\t');
  if (fields.size() != 1 + 2 * kFieldsPerCitation) return std::nullopt;
  const auto verdict = std::find(std::begin(kVerdicts), std::end(kVerdicts), fields[0]);
  if (verdict == std::end(kVerdicts)) return std::nullopt;
  const std::span<const std::string_view> citations(fields.begin() + 1, fields.end());
  std::optional<LinkCitation> earlier = parse_citation(citations.first(kFieldsPerCitation));
  std::optional<LinkCitation> later = parse_citation(citations.last(kFieldsPerCitation));
  if (!earlier || !later) return std::nullopt;
  return KeptLink{static_cast<LinkVerdict>(verdict - std::begin(kVerdicts)), std::move(*earlier),
                  std::move(*later)};
}
}  // namespace

std::vector<KeptLink>::iterator KeptLinks::find(const LinkCitation& a, const LinkCitation& b) {
  // Different pairs may share a hash, so each hit is compared in full before it counts.
  const auto [from, to] = by_pair_.equal_range(pair_hash(a, b));
  for (auto at = from; at != to; ++at) {
    if (same_pair(links_[at->second], a, b)) return links_.begin() + static_cast<long>(at->second);
  }
  return links_.end();
}

void KeptLinks::index(std::size_t position) {
  by_pair_.emplace(pair_hash(links_[position].earlier, links_[position].later), position);
}

void KeptLinks::judge(LinkVerdict verdict, const LinkCitation& a, const LinkCitation& b) {
  // The earlier year goes first, whichever way the caller gives the pair; two entries of one year
  // keep the caller's order.
  const bool in_order = a.year <= b.year;
  KeptLink link{verdict, in_order ? a : b, in_order ? b : a};
  const auto kept = find(a, b);
  // A pair judged before is overwritten where it stands. Its hash is the same in either order, so
  // the index needs no change and the list never holds a pair twice.
  if (kept == links_.end()) {
    links_.push_back(std::move(link));
    index(links_.size() - 1);
  } else {
    *kept = std::move(link);
  }
}

void KeptLinks::forget(const LinkCitation& a, const LinkCitation& b) {
  const auto kept = find(a, b);
  if (kept == links_.end()) return;
  // Every verdict after it moves up one: forgetting is the user's one
  // pair at a time, and costs no more than the erase.
  links_.erase(kept);
  // The index holds positions, and those after the erased verdict are now one too high, so it is
  // made afresh.
  by_pair_.clear();
  for (std::size_t position = 0; position < links_.size(); ++position) index(position);
}

std::map<EntryPair, LinkVerdict> verdicts_on_entries(const KeptLinks& links,
                                                     const CitationIndex& index) {
  std::map<EntryPair, LinkVerdict> verdicts;
  for (const KeptLink& link : links.links()) {
    // A citation may be found at several entries, and the verdict goes to every combination: 2
    // copies of one and 3 of the other give 6 pairs. Should two links meet on one pair of entries,
    // the later in the list wins.
    for (std::size_t a : index.find(link.earlier)) {
      for (std::size_t b : index.find(link.later)) {
        verdicts[std::minmax(a, b)] = link.verdict;
      }
    }
  }
  return verdicts;
}

std::string links_file_text(const KeptLinks& links) {
  std::string text(kHeading);
  text += '\n';
  for (const KeptLink& link : links.links()) {
    text += kVerdicts[static_cast<std::size_t>(link.verdict)];
    append_citation(text, link.earlier);
    append_citation(text, link.later);
    text += '\n';
  }
  return text;
}

std::optional<KeptLinks> parse_links_file(std::string_view text, std::string& problem) {
  std::vector<std::string_view> lines = split(text, '\n');
  // The last line's end leaves an empty part behind it. An empty file is thus left with no lines,
  // skips the heading check and reads as no verdicts.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  KeptLinks links;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    if (line.ends_with('\r')) line.remove_suffix(1);  // saved by a spreadsheet
    if (n == 0) {
      if (line == kHeading) continue;
      problem = "line 1 is not the heading of a links file";
      return std::nullopt;
    }
    if (line.empty()) continue;
    std::optional<KeptLink> link = parse_line(line);
    if (!link) {
      problem = "line " + std::to_string(n + 1) + " is not a verdict on two entries";
      return std::nullopt;
    }
    // Through judge rather than straight into the list, so a pair given on two lines keeps the
    // verdict of the later one, and entries in the wrong order of years are turned round.
    links.judge(link->verdict, link->earlier, link->later);
  }
  return links;
}

std::optional<KeptLinks> read_kept_links(FileSystem& fs, const DatabaseDirectory& folder,
                                         const std::string& name, std::string& problem) {
  std::error_code error;
  const RecordFile file = fs.open(folder, name, RecordFile::Mode::read_only, error);
  // Tested before other errors: a folder with no links file yet simply has no verdicts, while a
  // file that cannot be opened must not pass for an empty one.
  if (error == std::errc::no_such_file_or_directory) return KeptLinks{};
  std::string text;
  if (!error) {
    text.resize(file.size());
    error = fs.read(file, 0, std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
  }
  if (error) {
    problem = error.message();
    return std::nullopt;
  }
  return parse_links_file(text, problem);
}

std::error_code write_kept_links(FileSystem& fs, const DatabaseDirectory& folder,
                                 const std::string& name, const KeptLinks& links) {
  // Built in full before replace_file is called; the lambda only borrows its bytes.
  const std::string text = links_file_text(links);
  return replace_file(fs, folder, name, 0, [&](FileBeside& beside) {
    return beside.append(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  });
}
