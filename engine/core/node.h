#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class World;

// A node of the scene tree: name, tag, activation, transform, components and ordered children.
class Node : public Object {
 public:
  Node(World& world, std::string name);
  ~Node() override;

  World& GetWorld() const { return world; }
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }

  // Activation: a node is active in the hierarchy when it and all its ancestors are active.
  bool ActiveSelf() const { return bActiveSelf; }
  bool ActiveInHierarchy() const { return bActiveInHierarchy; }
  void SetActive(bool value);

  // Hierarchy. A node without a parent is a root of the world.
  Node* Parent() const { return parent; }
  Node& Root();
  void SetParent(Node* newParent, bool keepWorldPosition = false);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node* Child(int index) const;
  int ChildIndex() const;
  void SetChildIndex(int index);
  void SetAsFirstSibling() { SetChildIndex(0); }
  void SetAsLastSibling() { SetChildIndex(1 << 30); }
  bool IsDescendantOf(const Node& ancestor) const;
  Node& CreateChild(std::string childName);
  // Child by name, or a path "a/b/c" of names below this node.
  Node* Find(const std::string& path) const;
  // First node of this subtree (this one included) with the name, depth first.
  Node* FindInSubtree(const std::string& targetName);

  // Transform: position, per-axis scale and rotation about z, relative to the parent.
  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 value) { localPosition = value; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 value) { localScale = value; }
  void SetLocalScale(float uniform) { localScale = {uniform, uniform, uniform}; }
  float LocalRotation() const { return localRotation; }
  void SetLocalRotation(float degrees) { localRotation = degrees; }

  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;
  Vec3 Position() const;
  void SetPosition(Vec3 worldPosition);
  // Product of the scales up the tree (rotation ignored), as the renderers need it.
  Vec3 WorldScale() const;
  float WorldRotation() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 worldPoint) const { return WorldMatrix().Inverse().Apply(worldPoint); }

  // Components.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroying()) return typed;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !bActiveInHierarchy) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : children)
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent)
      if (auto* found = n->GetComponent<T>()) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectComponents<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Deferred to the end of the frame; the whole subtree goes with it.
  void Destroy();
  bool IsDestroying() const { return bDestroying; }
  // Marks this node's root to survive scene loads.
  void KeepAcrossLoads();
  bool KeptAcrossLoads() const { return bKeepAcrossLoads; }

 private:
  friend class World;
  friend class Component;

  template <typename T>
  void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !bActiveInHierarchy) return;
    for (const auto& c : components)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroying()) out.push_back(typed);
    for (const auto& child : children) child->CollectComponents<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);
  std::unique_ptr<Node> DetachFromParent();
  std::vector<std::unique_ptr<Node>>& SiblingList();

  World& world;
  std::string name;
  std::string tag;
  bool bActiveSelf = true;
  bool bActiveInHierarchy = true;
  bool bDestroying = false;
  bool bKeepAcrossLoads = false;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;
};

}  // namespace engine
