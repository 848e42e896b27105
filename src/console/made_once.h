#pragma once

#include <map>
#include <mutex>

// Values that never change once made: each is made the first time its key
// is asked for and kept for the run. Threads may ask at once; a value's
// reference stays valid for the run.
template <typename Key, typename Value>
class MadeOnce {
 public:
  template <typename Make>
  const Value& get(const Key& key, Make make) {
    const std::lock_guard lock(guard_);
    auto found = values_.find(key);
    if (found == values_.end()) found = values_.emplace(key, make()).first;
    return found->second;
  }

 private:
  std::mutex guard_;
  std::map<Key, Value> values_;
};
