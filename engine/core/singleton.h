#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"

namespace engine {

// The unqualified class name, so a manager's node reads "GameManager" in the tree.
template <typename T>
std::string TypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Base of the long-lived managers: Instance() finds the one in the world or creates a node
// named after the type for it; either way the node survives scene loads.
template <typename T>
class Singleton : public Behaviour {
 public:
  static T& Instance() {
    World& world = World::Current();
    if (T* known = cached.Get(); known && &known->GetWorld() == &world && !known->IsDestroying()) return *known;
    T* found = world.FindByType<T>();
    if (!found || found->IsDestroying()) found = &world.CreateNode(TypeName<T>()).template AddComponent<T>();
    cached = Handle<T>(found);
    return *found;
  }
  static bool Exists() {
    T* known = cached.Get();
    return (known && !known->IsDestroying()) || (World::HasCurrent() && World::Current().FindByType<T>());
  }

 protected:
  void OnCreate() final {
    GetNode().KeepAcrossLoads();
    OnSingletonCreate();
  }
  // A manager's own creation step, after it has been marked to survive loads.
  virtual void OnSingletonCreate() {}

 private:
  static inline Handle<T> cached;
};

}  // namespace engine
