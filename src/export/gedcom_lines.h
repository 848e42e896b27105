#pragma once

#include <string>
#include <string_view>

#include "export/export_output.h"

enum class GedcomVersion { v70, v551 };

// Writes GEDCOM lines (level, optional cross-reference, tag, payload) in
// UTF-8 with LF line ends. The two versions differ here only in how text
// is carried: a line break in a payload starts a CONT line in both; 5.5.1
// also keeps lines within 255 characters by continuing them with CONC and
// doubles every "@" of a text, where 7.0 doubles only a leading one.
class GedcomLines {
 public:
  GedcomLines(ExportOutput& out, GedcomVersion version) : out_(out), version_(version) {}

  GedcomVersion version() const { return version_; }

  // A line whose payload is text (UTF-8); control characters other than the
  // line break become spaces.
  void text(int level, std::string_view tag, std::string_view payload = {});
  // A record's first line: "0 @XREF@ TAG payload".
  void record(std::string_view xref, std::string_view tag, std::string_view payload = {});
  // A line pointing at a record.
  void pointer(int level, std::string_view tag, std::string_view xref);

 private:
  void emit(int level, std::string_view xref, std::string_view tag, std::string_view payload);
  void emit_551(int level, std::string_view head, std::string_view payload);

  ExportOutput& out_;
  GedcomVersion version_;
};

// The 5.5.1 limit of a line, in characters.
inline constexpr std::size_t kGedcom551LineLimit = 255;
