#pragma once

#include <map>

// A value that follows from a census year's schedule and never changes,
// made the first time a thread asks for it and kept by that thread: the
// report workers each make their own and never wait on one another.
template <typename Schedule, typename Value, Value (*Make)(const Schedule&)>
const Value& made_per_thread(const Schedule& s) {
  thread_local std::map<const Schedule*, Value> made;
  auto [found, added] = made.try_emplace(&s);
  if (added) found->second = Make(s);
  return found->second;
}
