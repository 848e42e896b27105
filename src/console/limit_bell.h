#pragma once

#include "console/console.h"

// What a list or a page does when asked to move past its end: the bell, then
// every key already typed ahead is dropped, so that a held-down arrow key
// does not go on ringing after it is released.
inline void ring_limit_bell(Console& con) {
  con.ring_bell();
  con.discard_waiting_keys();
}
