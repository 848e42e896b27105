#pragma once

#include <filesystem>
#include <string>

#include "pty_session.h"

// What the end-to-end tests do alike.

// The chooser lists <newdata>, <merge> and <compare> before the databases,
// from its row 8: the first database stands on row 11.
inline constexpr int kFirstDatabaseRow = 11;
// Moves the chooser's bar from <newdata> to the first database.
void to_first_database(PtySession& s);

std::string read_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::string& bytes);

// From the browser: ESC back to the chooser, ESC again to sign off; the
// program must end with exit code 0.
void sign_off_from_browser(PtySession& s);
