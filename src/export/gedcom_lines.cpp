#include "export/gedcom_lines.h"

#include <array>
#include <charconv>
#include <string>

namespace {
// Appends `text` with its @ doubled: every one (5.5.1), or only a leading
// one (7.0).
void append_doubled(std::string& out, std::string_view text, bool every) {
  if (!every) {
    if (text.starts_with('@')) out += '@';
    out += text;
    return;
  }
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

void append_head(std::string& out, int level, std::string_view xref, std::string_view tag) {
  std::array<char, 12> digits;
  out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), level).ptr);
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

// Each line break of the text starts a CONT line one level down.
void GedcomLines::emit(int level, std::string_view xref, std::string_view tag,
                       std::string_view text) {
  for (std::size_t from = 0;;) {
    const auto end = text.find('\n', from);
    const std::string_view part = text.substr(from, end - from);
    const bool first = from == 0;
    const int line_level = first ? level : level + 1;
    if (!first) {
      xref = {};
      tag = "CONT";
    }
    if (version_ == GedcomVersion::v551) {
      std::string doubled;
      append_doubled(doubled, part, true);
      emit_551(line_level, xref, tag, doubled, level + 1);
    } else {
      append_head(out_, line_level, xref, tag);
      if (!part.empty()) {
        out_ += ' ';
        append_doubled(out_, part, false);
      }
      out_ += '\n';
    }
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
