#pragma once

#include <optional>
#include <string>

#include "cli/finding.h"

// The check of a data folder's links file: a finding for each kept link
// one of whose entries can no longer be found among the folder's
// databases, named by its citations; an error when the file cannot be
// read. Only reads: a damaged links file is never rewritten here. Answers
// nothing when the folder keeps no links file.
std::optional<Findings> check_links(const std::string& folder);
