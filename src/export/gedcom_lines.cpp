#include "export/gedcom_lines.h"

#include <string>

namespace {
std::string doubled_at(std::string_view text, bool every) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '@' && (every || i == 0)) out += '@';
    out += text[i];
  }
  return out;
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

std::string head_of(int level, std::string_view xref, std::string_view tag) {
  std::string head = std::to_string(level);
  if (!xref.empty()) {
    head += " @";
    head += xref;
    head += '@';
  }
  head += ' ';
  head += tag;
  return head;
}
}  // namespace

void GedcomLines::text(int level, std::string_view tag, std::string_view payload) {
  emit(level, {}, tag, payload);
}

void GedcomLines::record(std::string_view xref, std::string_view tag, std::string_view payload) {
  emit(0, xref, tag, payload);
}

void GedcomLines::pointer(int level, std::string_view tag, std::string_view xref) {
  out_.append(head_of(level, {}, tag) + " @" + std::string(xref) + "@\n");
}

void GedcomLines::emit(int level, std::string_view xref, std::string_view tag,
                       std::string_view text) {
  std::size_t from = 0;
  std::string head = head_of(level, xref, tag);
  for (;;) {
    const auto end = text.find('\n', from);
    const std::string_view part = text.substr(from, end - from);
    if (version_ == GedcomVersion::v551) {
      emit_551(level, head, doubled_at(part, true));
    } else {
      out_ += head;
      if (!part.empty()) (out_ += ' ') += doubled_at(part, false);
      out_ += '\n';
    }
    if (end == std::string::npos) break;
    from = end + 1;
    head = head_of(level + 1, {}, "CONT");
  }
}

void GedcomLines::emit_551(int level, std::string_view head, std::string_view payload) {
  std::string line(head);
  for (;;) {
    if (payload.empty()) break;
    const std::size_t room = kGedcom551LineLimit - line.size() - 1;
    const std::size_t take = split_point(payload, room);
    line += ' ';
    line += payload.substr(0, take);
    payload.remove_prefix(take);
    if (payload.empty()) break;
    out_ += line;
    out_ += '\n';
    line = head_of(level + 1, {}, "CONC");
  }
  out_ += line;
  out_ += '\n';
}
