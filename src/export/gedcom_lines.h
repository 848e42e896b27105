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

  // A line of text whose payload the caller appends to the answer, as it
  // makes it, until `end_line`: no copy of it is made on the way, unless
  // the payload turns out to need its @ doubled or (5.5.1) its line cut.
  // The payload holds no line break; a text of several lines is begun as a
  // line and continued by CONT lines one level down. Until `end_line`, the
  // cross-reference and the tag must stay where they are.
  std::string& begin_line(int level, std::string_view tag);
  std::string& begin_record(std::string_view xref, std::string_view tag);
  std::string& begin_continued(int level);
  void end_line();

  // How long the text is; the lines from `at` on, taken out of it.
  std::size_t size() const { return out_.size(); }
  std::string take_from(std::size_t at);

 private:
  std::string& begin(int level, std::string_view xref, std::string_view tag, int conc_level);
  void emit(int level, std::string_view xref, std::string_view tag, std::string_view text);
  // One line of 5.5.1, its payload's @ doubled, continued by CONC lines at
  // `conc_level` where it is too long.
  void emit_551(int level, std::string_view xref, std::string_view tag, std::string_view payload,
                int conc_level);

  std::string& out_;
  GedcomVersion version_;
  // The line begun: where it starts in `out_`, where its payload does, and
  // what it is made again from when its payload needs more than a copy.
  std::size_t start_ = 0, payload_ = 0;
  int level_ = 0, conc_level_ = 0;
  std::string_view xref_, tag_;
  std::string spare_;
};

// The 5.5.1 limit of a line, in characters.
inline constexpr std::size_t kGedcom551LineLimit = 255;
