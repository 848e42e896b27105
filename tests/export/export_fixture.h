#pragma once

#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "../store/scratch_directory.h"
#include "census_sample.h"
#include "export/export_command.h"

// A scratch folder holding the sample database as SAMPLE, and the export
// verb run on it.
class ExportFixture {
 public:
  ExportFixture() {
    ::mkdir(database().c_str(), 0777);
    sample_ = write_census_sample(database());
  }

  std::string database() const { return dir_.file("SAMPLE"); }
  std::string file(const std::string& name) const { return dir_.file(name); }
  const CensusSample& sample() const { return sample_; }

  // Runs the verb; its standard output and messages are kept.
  int run(ExportOptions options) {
    if (options.databases.empty()) options.databases = {database()};
    out_.str("");
    err_.str("");
    return run_export(options, out_, err_);
  }
  std::string out() const { return out_.str(); }
  std::string err() const { return err_.str(); }

 private:
  ScratchDirectory dir_;
  CensusSample sample_;
  std::ostringstream out_, err_;
};

// The sample's links: the first entries of its 1850, 1860 and 1870 pages
// accepted as one person in two links (1850 with 1860, 1870 with 1860),
// the second entries of 1850 and 1860 proposed with a score of 0.91, and
// the first entry of 1850 accepted with an entry that no page holds.
std::vector<PersonLink> sample_links(const CensusSample& sample);

// The options reading `links` as the database's links.
ExportOptions with_links(ExportOptions options, std::vector<PersonLink> links);

// The sample's page of `year`.
const SamplePage& sample_page(const CensusSample& sample, int year);

// Runs a shell command and answers what it wrote to standard output.
std::string command_output(const std::string& command, int* status = nullptr);
std::string read_text(const std::string& path);
// The sqlite3 shell's answer to `sql` on the database file at `path`: one
// row a line, values apart by "|".
std::string sqlite_answer(const std::string& path, const std::string& sql);
bool path_exists(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> folder_names(const std::string& folder);

// The rows a Python script prints for the file at `path` (its argument):
// one row a line, each value as the hex of its UTF-8, values apart by "|".
std::vector<std::vector<std::string>> python_rows(const std::string& python,
                                                  const std::string& script,
                                                  const std::string& path);

// A CSV file read back by Python's csv module, which holds it to RFC 4180:
// its rows, each value in UTF-8.
std::vector<std::vector<std::string>> read_csv(const std::string& path);

// What an export's common column `name` holds for the sample's entry.
std::string sample_common_value(const SamplePage& page, const SampleEntry& entry,
                                const std::string& name);
