#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class Node;
class World;

// Named factories that build a subtree, the way an editor's saved object would be copied.
class TemplateRegistry {
 public:
  using Factory = std::function<Node&(World&, Node* parent)>;

  void Register(const std::string& name, Factory factory) { factories[name] = std::move(factory); }
  bool Has(const std::string& name) const { return factories.count(name) != 0; }
  const Factory* Find(const std::string& name) const {
    auto it = factories.find(name);
    return it == factories.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Factory> factories;
};

}  // namespace engine
