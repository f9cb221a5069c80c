/*
 * Carries out activation, reparenting, sibling order, lookup, transforms and component attachment
 * for the scene tree. A node is held by a unique_ptr in its parent's children or, without a
 * parent, in the world's roots, and reparenting moves that pointer between lists. World transforms
 * are worked out on demand by walking up the parents, so changing a local value needs no refresh.
 * The active state is cached instead, so SetActive and SetParent push changes down the subtree.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <sstream>

#include "engine/core/world.h"

namespace engine {

Node::Node(World& owner, std::string nodeName) : world(owner), name(std::move(nodeName)) {}

Node::~Node() = default;

void Node::SetActive(bool value) {
  if (bActiveSelf == value) return;
  bActiveSelf = value;
  RefreshActiveInHierarchy(parent ? parent->bActiveInHierarchy : true);
}

void Node::RefreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && bActiveSelf;
  // Descendants depend on this node only through its cached state, so if that is unchanged the
  // walk can stop. A child switched off by itself ends the walk in the same way.
  if (now == bActiveInHierarchy) return;
  bActiveInHierarchy = now;
  // Index loops: an enable or disable callback may add components or children.
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    c.SetEffectivelyEnabled(now && c.bEnabled && !c.bDestroying);
  }
  for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshActiveInHierarchy(now);
}

Node& Node::Root() {
  Node* n = this;
  while (n->parent) n = n->parent;
  return *n;
}

std::vector<std::unique_ptr<Node>>& Node::SiblingList() { return parent ? parent->children : world.roots; }

std::unique_ptr<Node> Node::DetachFromParent() {
  auto& list = SiblingList();
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  // Relies on the node being in the list that its parent pointer selects.
  std::unique_ptr<Node> self = std::move(*it);
  list.erase(it);
  parent = nullptr;
  return self;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
  // Going under itself or one of its descendants would close a loop and make the upward walks
  // endless, so such a call does nothing.
  if (newParent == parent || newParent == this || (newParent && newParent->IsDescendantOf(*this))) return;
  // These walk the parent chain, so they must be read before the node is detached.
  Vec3 worldPos = Position();
  Vec3 worldScale = WorldScale();
  float worldRotation = WorldRotation();
  std::unique_ptr<Node> self = DetachFromParent();
  // Set before SiblingList() is called, because that picks the list from parent.
  parent = newParent;
  SiblingList().push_back(std::move(self));
  if (keepWorldPosition) {
    Vec3 parentScale = parent ? parent->WorldScale() : Vec3{1, 1, 1};
    // Takes the new parent's share out: world scale 6 under a parent of scale 2 gives local 3, and
    // world rotation 90 under 30 gives local 60.
    localScale = {worldScale.x / parentScale.x, worldScale.y / parentScale.y, worldScale.z / parentScale.z};
    localRotation = worldRotation - (parent ? parent->WorldRotation() : 0);
    SetPosition(worldPos);
  }
  RefreshActiveInHierarchy(parent ? parent->bActiveInHierarchy : true);
}

Node* Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children[index].get();
}

int Node::ChildIndex() const {
  const auto& list = parent ? parent->children : world.roots;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::SetChildIndex(int index) {
  auto& list = SiblingList();
  int from = ChildIndex();
  // Clamping is what lets SetAsLastSibling pass a huge index.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  std::unique_ptr<Node> self = std::move(list[from]);
  list.erase(list.begin() + from);
  // After the erase, inserting at the target index makes it the final index: moving A to 2 in [A,
  // B, C] gives [B, C], then [B, C, A].
  list.insert(list.begin() + to, std::move(self));
}

bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* n = parent; n; n = n->parent)
    if (n == &ancestor) return true;
  return false;
}

Node& Node::CreateChild(std::string childName) { return world.CreateNode(std::move(childName), this); }

// Follows the first live child matching each part and does not go back to try a later sibling of
// the same name. An empty path has no parts and returns this node.
Node* Node::Find(const std::string& path) const {
  const Node* current = this;
  std::stringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) {
    const Node* next = nullptr;
    for (const auto& child : current->children)
      if (child->name == part && !child->bDestroying) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Node*>(current);
}

Node* Node::FindInSubtree(const std::string& targetName) {
  if (name == targetName && !bDestroying) return this;
  for (auto& child : children)
    if (Node* found = child->FindInSubtree(targetName)) return found;
  return nullptr;
}

Affine2 Node::LocalMatrix() const { return Affine2::Make(localPosition.XY(), localRotation, {localScale.x, localScale.y}); }

Affine2 Node::WorldMatrix() const { return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 Node::Position() const {
  Vec2 p = parent ? parent->WorldMatrix().Apply(localPosition.XY()) : localPosition.XY();
  // Depth simply adds up along the parents, untouched by their scale or rotation; SetPosition
  // subtracts the same sum.
  float z = localPosition.z;
  for (const Node* n = parent; n; n = n->parent) z += n->localPosition.z;
  return {p, z};
}

void Node::SetPosition(Vec3 worldPosition) {
  Vec2 local = parent ? parent->WorldMatrix().Inverse().Apply(worldPosition.XY()) : worldPosition.XY();
  float z = worldPosition.z;
  for (const Node* n = parent; n; n = n->parent) z -= n->localPosition.z;
  localPosition = {local, z};
}

Vec3 Node::WorldScale() const {
  Vec3 s = localScale;
  for (const Node* n = parent; n; n = n->parent) s = {s.x * n->localScale.x, s.y * n->localScale.y, s.z * n->localScale.z};
  return s;
}

float Node::WorldRotation() const {
  float r = localRotation;
  for (const Node* n = parent; n; n = n->parent) r += n->localRotation;
  return r;
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.node = this;
  components.push_back(std::move(component));
  // The component has its node, is in the list and is registered before OnCreate runs, so the
  // callback can already use them. The reference c stays valid if the list grows, as only the
  // pointers move.
  world.RegisterComponent(c);
  c.OnCreate();
  // OnCreate may have destroyed the component, which must then not be enabled.
  if (!c.bDestroying) c.SetEffectivelyEnabled(c.bEnabled && bActiveInHierarchy);
}

void Node::Destroy() {
  if (bDestroying) return;
  // Set before queueing, so repeated calls queue the node once.
  bDestroying = true;
  world.QueueDestroy(*this);
}

// The flag goes on the root, so the whole tree around this node is marked, not just its own
// branch.
void Node::KeepAcrossLoads() { Root().bKeepAcrossLoads = true; }

}  // namespace engine
