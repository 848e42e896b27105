#pragma once

#include "store/database_directory.h"

// Two programs appending to one database would each count its records
// alone and lose or interleave pages and entries. The program that opens a
// database takes its lock, an advisory lock (flock) on the directory held
// open, which lasts as long as that directory is held, whatever its files
// are renamed to; a second program finds it taken and opens the database
// for reading only. Readers that change nothing need no lock.

enum class DatabaseLock {
  taken,           // this program holds it
  held_elsewhere,  // another program does
  not_supported,   // the file system keeps no locks: nothing is known
};

// Takes the lock of the database in `directory` without waiting.
DatabaseLock lock_database(const DatabaseDirectory& directory);
// Lets go of it before the directory is closed.
void unlock_database(const DatabaseDirectory& directory);
