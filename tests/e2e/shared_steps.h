#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "pty_session.h"

// What the end-to-end tests do alike.

// The chooser lists <newdata>, <merge> and <compare> before the databases,
// from its row 8: the first database stands on row 11.
inline constexpr int kFirstDatabaseRow = 11;
// Moves the chooser's bar from <newdata> to the first database.
void to_first_database(PtySession& s);
// From the chooser's first screen: opens the first database, `name`.
void open_first_database(PtySession& s, std::string_view name);

// The database `directory` (which exists) holding one page of `year` in
// Ross County, Ohio, page `page`, whose one entry is John SMITH.
void write_one_entry_database(const std::filesystem::path& directory, const char* year,
                              const char* page);

// From the chooser's first screen: makes the database `name` with
// <newdata>, opens it, and in the year list that comes up at once picks the
// year `downs` below 1790.
void add_page_to_new_database(PtySession& s, std::string_view name, int downs);

std::string read_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::string& bytes);

// From the browser: ESC back to the chooser, ESC again to sign off; the
// program must end with exit code 0.
void sign_off_from_browser(PtySession& s);
