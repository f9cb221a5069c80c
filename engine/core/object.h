#pragma once

#include <memory>
#include <string>

namespace engine {

// Base of everything a handle can point at. The shared flag outlives the object, so a handle can
// tell a destroyed target from a live one without touching freed memory.
class Object {
 public:
  Object() : alive(std::make_shared<bool>(true)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive = false; }

  const std::shared_ptr<bool>& AliveFlag() const { return alive; }

 private:
  std::shared_ptr<bool> alive;
};

// Non-owning reference to a node or component. Get() is null once the target is destroyed.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr(target), alive(target ? target->AliveFlag() : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  template <typename U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const { return alive && *alive ? ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  T* ptr = nullptr;
  std::shared_ptr<bool> alive;
};

}  // namespace engine
