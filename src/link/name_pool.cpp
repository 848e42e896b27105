#include "link/name_pool.h"

NamePool::NamePool() {
  intern({});
}

NamePool::Id NamePool::intern(std::string_view text) {
  const auto found = ids_.find(text);
  if (found != ids_.end()) return found->second;
  const std::string& kept = storage_.emplace_back(text);
  const Id id = static_cast<Id>(texts_.size());
  texts_.push_back(&kept);
  ids_.emplace(kept, id);
  return id;
}
