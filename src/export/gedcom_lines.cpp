#include "export/gedcom_lines.h"

#include <array>
#include <charconv>
#include <string>

namespace {
// Appends `text` with every @ doubled, as 5.5.1 has it.
void append_doubled(std::string& out, std::string_view text) {
  for (std::size_t from = 0;;) {
    const auto at = text.find('@', from);
    out += text.substr(from, at == std::string_view::npos ? at : at + 1 - from);
    if (at == std::string_view::npos) return;
    out += '@';
    from = at + 1;
  }
}

// Where a 5.5.1 line of `room` bytes may end: never inside a UTF-8
// character or a doubled @, nor just before or after a space (an importer
// may trim it).
std::size_t split_point(std::string_view text, std::size_t room) {
  if (text.size() <= room) return text.size();
  std::size_t at = room;
  while (at > 1 && ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 || text[at] == ' ' ||
                    text[at - 1] == ' ' || text[at - 1] == '@')) {
    --at;
  }
  return at > 1 ? at : room;
}

void append_level(std::string& out, int level) {
  if (level >= 0 && level < 10) {
    out += static_cast<char>('0' + level);
    return;
  }
  std::array<char, 12> digits;
  out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), level).ptr);
}

void append_head(std::string& out, int level, std::string_view xref, std::string_view tag) {
  append_level(out, level);
  if (!xref.empty()) {
    out += " @";
    out += xref;
    out += '@';
  }
  out += ' ';
  out += tag;
}
}  // namespace

void GedcomLines::text(int level, std::string_view tag, std::string_view payload) {
  emit(level, {}, tag, payload);
}

void GedcomLines::record(std::string_view xref, std::string_view tag, std::string_view payload) {
  emit(0, xref, tag, payload);
}

void GedcomLines::pointer(int level, std::string_view tag, std::string_view xref) {
  append_head(out_, level, {}, tag);
  out_ += " @";
  out_ += xref;
  out_ += "@\n";
}

std::string& GedcomLines::begin_line(int level, std::string_view tag) {
  return begin(level, {}, tag, level + 1);
}

std::string& GedcomLines::begin_record(std::string_view xref, std::string_view tag) {
  return begin(0, xref, tag, 1);
}

// A CONT line carries on its text at its own level, and so does its CONC.
std::string& GedcomLines::begin_continued(int level) {
  return begin(level, {}, "CONT", level);
}

std::string& GedcomLines::begin(int level, std::string_view xref, std::string_view tag,
                                int conc_level) {
  start_ = out_.size();
  level_ = level;
  conc_level_ = conc_level;
  xref_ = xref;
  tag_ = tag;
  append_head(out_, level, xref, tag);
  out_ += ' ';
  payload_ = out_.size();
  return out_;
}

// Most payloads are right as they were appended; the others are made
// again from a copy.
void GedcomLines::end_line() {
  if (out_.size() == payload_) {
    out_.back() = '\n';  // in place of the space before the payload
    return;
  }
  const std::string_view payload(out_.data() + payload_, out_.size() - payload_);
  if (version_ == GedcomVersion::v70) {
    if (payload.front() == '@') out_.insert(payload_, 1, '@');
    out_ += '\n';
    return;
  }
  if (payload_ - start_ + payload.size() <= kGedcom551LineLimit &&
      payload.find('@') == std::string_view::npos) {
    out_ += '\n';
    return;
  }
  spare_.clear();
  append_doubled(spare_, payload);
  out_.resize(start_);
  emit_551(level_, xref_, tag_, spare_, conc_level_);
}

std::string GedcomLines::take_from(std::size_t at) {
  std::string lines = out_.substr(at);
  out_.resize(at);
  return lines;
}

// Each line break of the text starts a CONT line one level down.
void GedcomLines::emit(int level, std::string_view xref, std::string_view tag,
                       std::string_view text) {
  for (std::size_t from = 0;;) {
    const auto end = text.find('\n', from);
    if (from == 0) {
      begin(level, xref, tag, level + 1);
    } else {
      begin_continued(level + 1);
    }
    out_ += text.substr(from, end - from);
    end_line();
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
}

void GedcomLines::emit_551(int level, std::string_view xref, std::string_view tag,
                           std::string_view payload, int conc_level) {
  std::size_t start = out_.size();
  append_head(out_, level, xref, tag);
  while (!payload.empty()) {
    const std::size_t take = split_point(payload, kGedcom551LineLimit - (out_.size() - start) - 1);
    out_ += ' ';
    out_ += payload.substr(0, take);
    payload.remove_prefix(take);
    if (payload.empty()) break;
    out_ += '\n';
    start = out_.size();
    append_head(out_, conc_level, {}, "CONC");
  }
  out_ += '\n';
}
