#pragma once

#include <string>
#include <string_view>

enum class GedcomVersion { v70, v551 };

// Appends GEDCOM lines (level, optional cross-reference, tag, payload) to
// a text, in UTF-8 with LF line ends. The two versions differ here only in
// how text is carried: a line break in a payload starts a CONT line in
// both; 5.5.1 also keeps lines within 255 characters by continuing them
// with CONC and doubles every "@" of a text, where 7.0 doubles only a
// leading one.
class GedcomLines {
 public:
  GedcomLines(std::string& out, GedcomVersion version) : out_(out), version_(version) {}

  GedcomVersion version() const { return version_; }

  // A line whose payload is text (UTF-8) holding no control code but the
  // line break and the tab.
  void text(int level, std::string_view tag, std::string_view payload = {});
  // A record's first line: "0 @XREF@ TAG payload".
  void record(std::string_view xref, std::string_view tag, std::string_view payload = {});
  // A line pointing at a record.
  void pointer(int level, std::string_view tag, std::string_view xref);
  // Lines formatted beforehand, in the same version.
  void formatted(std::string_view lines) { out_ += lines; }

 private:
  void emit(int level, std::string_view xref, std::string_view tag, std::string_view text);
  // One line of 5.5.1, its payload's @ doubled, continued by CONC lines at
  // `conc_level` where it is too long.
  void emit_551(int level, std::string_view xref, std::string_view tag, std::string_view payload,
                int conc_level);

  std::string& out_;
  GedcomVersion version_;
};

// The 5.5.1 limit of a line, in characters.
inline constexpr std::size_t kGedcom551LineLimit = 255;
