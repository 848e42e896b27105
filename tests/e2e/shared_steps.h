#pragma once

#include <filesystem>
#include <string>

#include "pty_session.h"

// What the end-to-end tests do alike.

std::string read_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::string& bytes);

// From the browser: ESC back to the chooser, ESC again to sign off; the
// program must end with exit code 0.
void sign_off_from_browser(PtySession& s);
