/*
 * Fills a manual page's marks from the program's own tables, one mark after another over the whole
 * text, then refuses the result if anything shaped like a mark is left.
 */
#include "manual/manual_page.h"

#include <regex>
#include <utility>

#include "exit/exit_status.h"
#include "export/export_format.h"

namespace {
std::string exit_status_list() {
  std::string list;
  for (const ExitStatus& status : kExitStatuses) {
    // The line end goes between entries, so the list ends without one.
    if (!list.empty()) list += '\n';
    list += ".TP\n.B " + std::to_string(status.code) + '\n';
    list += status.manual;
  }
  return list;
}

void put_in(std::string& page, std::string_view mark, const std::string& text) {
  // The search goes on behind the text put in, so a text that held its own mark could not loop
  // forever.
  for (std::size_t at = page.find(mark); at != std::string::npos;
       at = page.find(mark, at + text.size())) {
    page.replace(at, mark.size(), text);
  }
}
}  // namespace

std::optional<std::string> manual_page(std::string_view source) {
  const std::pair<std::string_view, std::string> marks[] = {
      {"@VERSION@", ROLVANE_VERSION},
      // As .BR alternates them: each name bold, the bars between roman.
      {"@EXPORT_FORMATS_APART@", export_format_names(" | ", " | ")},
      {"@EXPORT_FORMATS@", export_format_names("|", "|")},
      {"@EXIT_STATUS@", exit_status_list()},
  };
  std::string page(source);
  for (const auto& [mark, text] : marks) put_in(page, mark, text);
  // Runs after the replacements, so a misspelt @VERSOIN@ is still there and is found.
  if (std::regex_search(page, std::regex("@[A-Z_]+@"))) return std::nullopt;
  return page;
}
