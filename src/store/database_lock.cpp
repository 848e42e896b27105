/*
 * Wraps a non-blocking flock on the directory's descriptor, retried when a signal interrupts it.
 */
#include "store/database_lock.h"

#include <sys/file.h>

#include <cerrno>

DatabaseLock lock_database(const DatabaseDirectory& directory) {
  int result;
  do {
    result = ::flock(directory.fd(), LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return DatabaseLock::taken;
  // The lock belongs to one opening of the directory: a second one, even in this process, gets
  // EWOULDBLOCK.
  return errno == EWOULDBLOCK ? DatabaseLock::held_elsewhere : DatabaseLock::not_supported;
}

void unlock_database(const DatabaseDirectory& directory) {
  ::flock(directory.fd(), LOCK_UN);
}
