#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class BoxCollider;
class World;

// Implemented by components that want to hear about trigger contacts of a collider on the
// same node.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(BoxCollider&) {}
  virtual void OnTriggerExit(BoxCollider&) {}
};

// An axis-aligned box in the world: `size` and `offset` in the node's local units, the box
// around them after the node's transform (a rotated node gets the box around its rectangle).
// Two colliders are in contact while their boxes overlap and at least one is a trigger. Contacts
// are checked once a frame, after the updates, for colliders with a listener on their node; a
// collider that leaves the active tree or is disabled ends its contacts, destroyed ones without
// an exit message to the other side.
class BoxCollider : public Behaviour {
 public:
  Vec2 size{1, 1};
  Vec2 offset;
  bool bIsTrigger = false;

  Rect WorldRect() const;
  bool OverlapPoint(Vec2 worldPoint) const { return WorldRect().Contains(worldPoint); }
  bool Overlaps(const BoxCollider& other) const { return WorldRect().Overlaps(other.WorldRect()); }
  // The colliders in contact as of the latest check.
  std::vector<BoxCollider*> Contacts() const;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  std::vector<TriggerListener*> Listeners() const;
  bool IsLive() const { return IsActiveAndEnabled() && !IsDestroying(); }

  std::vector<Handle<BoxCollider>> contacts;
};

// Enabled colliders in the active tree whose box holds the point, in tree order.
std::vector<BoxCollider*> OverlapPointAll(const World& world, Vec2 worldPoint);
// The first of those, or null.
BoxCollider* OverlapPoint(const World& world, Vec2 worldPoint);

}  // namespace engine
