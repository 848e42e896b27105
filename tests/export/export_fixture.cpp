/*
 * Gives the export tests their shared helpers: pages and links picked from the census sample,
 * options that feed those links to the export, and readers for files, folders and command output.
 * Everything run outside the process goes through command_output; python_rows decodes what a
 * script prints there, and read_csv is python_rows with a fixed script. A file, folder or pipe
 * that cannot be opened gives an empty result, so a test sees the failure as missing content.
 */
#include "export_fixture.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

const SamplePage& sample_page(const CensusSample& sample, int year) {
  // The sample must have a page of this year. The reference points into `sample` and lives no
  // longer than it.
  return *std::find_if(sample.pages.begin(), sample.pages.end(),
                       [&](const SamplePage& p) { return p.year == year; });
}

std::vector<PersonLink> sample_links(const CensusSample& sample) {
  const auto at = [&](int year, std::size_t slot) {
    return EntryPlace{sample_page(sample, year).header_no, slot};
  };
  // The third link alone sets the proposal flag and score; the last one's 999 stands for a header
  // number without a page.
  return {{at(1850, 1), at(1860, 1)},
          {at(1870, 1), at(1860, 1)},
          {at(1850, 2), at(1860, 2), true, 0.91},
          {at(1850, 1), {999, 1}}};
}

ExportOptions with_links(ExportOptions options, std::vector<PersonLink> links) {
  // The lambda holds its own copy of the links, so the options may outlive the argument. It
  // ignores the databases and hands over the same list for any of them.
  options.read_links = [links](const ExportDatabases&, std::vector<PersonLink>& out,
                               std::ostream&) {
    out = links;
    return true;
  };
  return options;
}

std::string command_output(const std::string& command, int* status) {
  std::string out;
  // Only standard output comes through the pipe; a command that wants its messages too must add
  // 2>&1.
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char block[4096];
  std::size_t n;
  while ((n = std::fread(block, 1, sizeof block, pipe)) > 0) out.append(block, n);
  const int rc = ::pclose(pipe);
  // A command ended by a signal has no exit code and gives -1.
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool path_exists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link whose target is gone still counts as existing.
  return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> folder_names(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(folder.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
  }
  // readdir promises no order; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::vector<std::string>> python_rows(const std::string& python,
                                                  const std::string& script,
                                                  const std::string& path) {
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before Python starts. It stays beside the data file.
  std::ofstream(path + ".py") << script;
  const std::string lines = command_output(python + " '" + path + ".py' '" + path + "'");
  std::vector<std::vector<std::string>> rows;
  std::size_t at = 0;
  while (at < lines.size()) {
    const auto end = lines.find('\n', at);
    const std::string line = lines.substr(at, end - at);
    at = end + 1;
    std::vector<std::string> row;
    std::size_t from = 0;
    for (;;) {
      const auto bar = line.find('|', from);
      const std::string hex = line.substr(from, bar - from);
      std::string value;
      for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        // Two hex digits make one byte: "c39c" gives C3 9C, the UTF-8 of Ü. The hex keeps a "|" or
        // a line break inside a value from being taken for a separator.
        value += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
      }
      row.push_back(value);
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::vector<std::string>> read_csv(const std::string& path) {
  // In strict mode the csv module raises an error on malformed quoting instead of guessing, and
  // newline='' leaves line breaks inside quoted values as they are.
  return python_rows("python3",
                     "import csv,sys\n"
                     "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                     "  for row in csv.reader(f, strict=True):\n"
                     "    print('|'.join(v.encode().hex() for v in row))\n",
                     path);
}

// entry_no answers the entry's record number, not its slot; a name not listed here is looked up
// among the page's fields.
std::string sample_common_value(const SamplePage& page, const SampleEntry& entry,
                                const std::string& name) {
  if (name == "header_no") return std::to_string(page.header_no);
  if (name == "entry_no") return std::to_string(entry.record);
  if (name == "slot") return std::to_string(entry.slot);
  if (name == "year") return std::to_string(page.year);
  if (name == "surname") return entry.surname;
  if (name == "given_names") return entry.given_names;
  if (name == "soundex") return entry.soundex;
  return page.fields.at(name);
}

std::string sqlite_answer(const std::string& path, const std::string& sql) {
  // The SQL stands in double quotes, so it may hold single-quoted literals, but the shell still
  // expands $ and backquotes in it. Errors join the answer and show up in a failed comparison.
  return command_output("sqlite3 -batch -noheader -separator '|' '" + path + "' \"" + sql +
                        "\" 2>&1");
}
