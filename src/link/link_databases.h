#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "link/link_people.h"

// A database that could not be opened, by its place among those given.
struct UnopenedDatabase {
  std::size_t database;
  std::error_code error;
};

// Reads the population entries of every database in `directories` into
// `out`, each as its number among them, just as read_link_people reads
// them one after another: the same entries, texts and households. The
// databases are closed once read: the people hold all the linker needs.
// None is read when one cannot be opened.
std::optional<UnopenedDatabase> read_link_databases(const std::vector<std::string>& directories,
                                                    LinkPeople& out);
