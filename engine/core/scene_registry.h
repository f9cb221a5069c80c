#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class World;

// Scene name -> builder. A builder creates the scene's nodes in the world and wires them.
class SceneRegistry {
 public:
  using Builder = std::function<void(World&)>;

  void Register(const std::string& name, Builder builder) { builders[name] = std::move(builder); }
  bool Has(const std::string& name) const { return builders.count(name) != 0; }
  const Builder* Find(const std::string& name) const {
    auto it = builders.find(name);
    return it == builders.end() ? nullptr : &it->second;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : builders) out.push_back(name);
    return out;
  }

 private:
  std::map<std::string, Builder> builders;
};

}  // namespace engine
