#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// An allocator whose vectors leave elements made without a value
// uninitialised, as `new T` does, rather than zeroing them: a vector of
// hundreds of megabytes sized first and filled after would otherwise be
// written twice, the first time by one thread alone.
template <typename T>
class UninitializedAllocator : public std::allocator<T> {
  static_assert(std::is_trivially_default_constructible_v<T>);

 public:
  template <typename U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };

  UninitializedAllocator() = default;
  template <typename U>
  UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}

  template <typename U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;
  }
  template <typename U, typename... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }
};
